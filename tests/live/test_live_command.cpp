// stelovir live as a user calls it: its help, the calls it refuses, each
// format's lines, one answer per line as the lines come, and the units.
#include "support/program_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString program = QStringLiteral(STELOVIR_BINARY);

struct Run {
    int exit_code = -1;
    QString out;
    QString err;
};

Run run(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Waits for a whole line of the process's output, ten seconds at most.
QByteArray next_line(QProcess& process) {
    while (!process.canReadLine() && process.waitForReadyRead(10000)) {
    }
    return process.readLine();
}

} // namespace

class LiveCommandTest : public QObject {
    Q_OBJECT
private slots:
    void help();
    void refused_data();
    void refused();
    void port_taken();
    void formats_data();
    void formats();
    void answers_as_lines_come_data();
    void answers_as_lines_come();
};

void LiveCommandTest::help() {
    const Run live = run({"live", "--help"});
    QCOMPARE(live.exit_code, 0);
    for (const char* source : {"flightgear:ПОРТ", "flightgear-native:ПОРТ", "xplane:ПОРТ",
                               "csv:ФАЙЛ", "--generic=socket,out,60,127.0.0.1,ПОРТ,udp,stelovir",
                               "--addon=/usr/share/stelovir/flightgear"})
        QVERIFY2(live.out.contains(QString::fromUtf8(source)), source);
    const Run general = run({"--help"});
    QCOMPARE(general.exit_code, 0);
    QVERIFY(general.out.contains(QStringLiteral("stelovir live ИСТОЧНИК")));
    QVERIFY(general.out.contains(QStringLiteral("stelovir live --help")));
}

void LiveCommandTest::refused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no source") << QStringList{"live"} << "нужен источник";
    QTest::newRow("unknown kind") << QStringList{"live", "msfs:500"} << "есть flightgear:ПОРТ";
    QTest::newRow("port too big") << QStringList{"live", "xplane:70000"} << "от 0 до 65535";
    QTest::newRow("a host name") << QStringList{"live", "flightgear:localhost:5500"} << "адрес";
    QTest::newRow("no such file") << QStringList{"live", "csv:/nonexistent/dive.csv"}
                                  << "файл не открыт";
    QTest::newRow("a folder") << QStringList{"live", "csv:/"} << "файл не открыт";
    QTest::newRow("two sources") << QStringList{"live", "csv:-", "csv:-"} << "лишнее слово";
    QTest::newRow("markdown") << QStringList{"live", "csv:-", "--format", "md"} << "--format";
    QTest::newRow("an input option")
        << QStringList{"live", "csv:-", "--height", "800"} << "не относится к команде";
    // The window's --live refuses a source as the command does, before it opens.
    QTest::newRow("window, unknown kind")
        << QStringList{"--live", "msfs:500"} << "есть flightgear:ПОРТ";
    QTest::newRow("window, no such file")
        << QStringList{"--live", "csv:/nonexistent/dive.csv"} << "файл не открыт";
    QTest::newRow("window, in English") << QStringList{"--lang", "en", "--live", "xplane:70000"}
                                        << "a whole number from 0 to 65535";
    QTest::newRow("window, twice")
        << QStringList{"--live", "csv:-", "--live=csv:-"} << "указан дважды";
    QTest::newRow("--live for a command")
        << QStringList{"solve", "--live", "csv:-"} << "не относится к команде solve";
}

void LiveCommandTest::refused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run refused = run(arguments);
    QCOMPARE(refused.exit_code, 2);
    QVERIFY2(refused.err.contains(message), qPrintable(refused.err));
    QVERIFY(refused.out.isEmpty());
}

void LiveCommandTest::port_taken() {
    const int taken = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    QCOMPARE(bind(taken, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    getsockname(taken, reinterpret_cast<sockaddr*>(&address), &length);
    const QString source = QStringLiteral("flightgear:%1").arg(ntohs(address.sin_port));
    for (const QString& call : {QStringLiteral("live"), QStringLiteral("--live")}) {
        const Run refused = run({call, source});
        QCOMPARE(refused.exit_code, 2);
        QVERIFY2(refused.err.contains(QStringLiteral("порт не открыт")), qPrintable(refused.err));
    }
    close(taken);
}

void LiveCommandTest::formats_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("exit_code");
    const QByteArray header = "time,height,angle,speed\n";
    QTest::newRow("text")
        << QStringList{}
        << QStringList{"0,00 с: высота 1200,0 м, угол 45,0°, скорость 450,0 км/ч — вынос прицела "
                       "80,2 мм, упреждение 11,34° (201,6 мил), время падения 9,04 с, дальность "
                       "799,1 м",
                       "0,50 с: высота 50,0 м, угол 45,0°, скорость 800,0 км/ч — вне диапазона "
                       "окна, решения нет: высота (Диапазон значений от 100 до 3000); скорость "
                       "(Диапазон значений от 100 до 700)",
                       "строка 4: height «high» — не число"}
        << 2;
    QTest::newRow("csv")
        << QStringList{"--format", "csv"}
        << QStringList{"time_s,line,state,measured_height_m,measured_angle_deg,measured_speed_kmh,"
                       "velocity,speed_origin,contradictions,height_m,angle_deg,speed_kmh,"
                       "fall_time_s,ground_range_m,lead_angle_deg,lead_angle_mil,sight_offset_mm,"
                       "message",
                       "0,2,solved,1200,45,450,given,given,,1200,45,450,9.04070509787186,"
                       "799.09296771189,11.339926372476375,201.5986910662467,80.2177963256836,",
                       "0.5,3,out_of_range,50,45,800,given,given,,,,,,,,,,\"вне диапазона окна, "
                       "решения нет: высота (Диапазон значений от 100 до 3000); скорость "
                       "(Диапазон значений от 100 до 700)\"",
                       ",4,rejected,,,,,,,,,,,,,,,\"строка 4: height «high» — не число\""}
        << 2;
    QTest::newRow("json, feet and knots")
        << QStringList{"--format", "json", "--units", "imperial"}
        << QStringList{"{\"time_s\":0,\"line\":2,\"state\":\"solved\",\"measured\":{\"height_ft\":"
                       "3937.0078740157483,\"angle_deg\":45,\"speed_kt\":242.98056155507558},"
                       "\"velocity\":\"given\",\"speed_origin\":\"given\",\"contradictions\":[],"
                       "\"nominal\":{\"height_ft\":3937.0078740157483,\"angle_deg\":45,"
                       "\"speed_kt\":242.98056155507558,\"fall_time_s\":9.04070509787186,"
                       "\"ground_range_ft\":2621.6960882936023,\"lead_angle_deg\":11."
                       "339926372476375,\"lead_angle_mil\":201.5986910662467,\"sight_offset_mm\":"
                       "80.2177963256836},\"message\":null}",
                       "{\"time_s\":0.5,\"line\":3,\"state\":\"out_of_range\",\"measured\":{"
                       "\"height_ft\":164.04199475065616,\"angle_deg\":45,\"speed_kt\":"
                       "431.9654427645788},\"velocity\":\"given\",\"speed_origin\":\"given\","
                       "\"contradictions\":[],\"nominal\":null,\"message\":\"вне диапазона окна, "
                       "решения нет: высота (Диапазон значений от 100 до 3000); скорость "
                       "(Диапазон значений от 100 до 700)\"}",
                       "{\"time_s\":null,\"line\":4,\"state\":\"rejected\",\"measured\":null,"
                       "\"velocity\":null,\"speed_origin\":null,\"contradictions\":[],\"nominal\":"
                       "null,\"message\":\"строка 4: height «high» — не число\"}"}
        << 2;
}

void LiveCommandTest::formats() {
    QFETCH(QStringList, options);
    QFETCH(QStringList, lines);
    QFETCH(int, exit_code);
    // A length and a speed may carry their units, as the options' values do.
    const Run live = run(QStringList{"live", "csv:-"} + options,
                         "time,height,angle,speed\n0,1200,45,450km/h\n"
                         "0.5,164.04199475065616ft,45,800\n1,high,45,450\n");
    QCOMPARE(live.exit_code, exit_code);
    QCOMPARE(live.out, lines.join('\n') + '\n');
    QVERIFY2(live.err.contains(QStringLiteral("строк прочитано 3, не прочитано 1")),
             qPrintable(live.err));
}

void LiveCommandTest::answers_as_lines_come_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("live csv:-") << QStringList{"live", "csv:-", "--format", "csv"}
                                << QByteArray("time,height,angle,speed\n");
    // The same way out serves the batch of solve, which had held its
    // answers until its input ended.
    QTest::newRow("solve --batch -") << QStringList{"solve", "--batch", "-", "--format", "csv"}
                                     << QByteArray("height,angle,speed\n");
}

void LiveCommandTest::answers_as_lines_come() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, header);
    QProcess process;
    process.start(program, arguments);
    QVERIFY(process.waitForStarted());
    process.write(header);
    for (int i = 0; i < 3; ++i) {
        const QByteArray row = header.startsWith("time") ? QByteArray::number(i) + ",1200,45,450\n"
                                                         : QByteArray("1200,45,450\n");
        process.write(row);
        // Answered while the input is still open (the first after the header).
        QByteArray answer = next_line(process);
        if (i == 0)
            answer = next_line(process);
        QVERIFY2(answer.contains("1200,45,450,9.04070509787186"),
                 qPrintable(QStringLiteral("row %1: %2").arg(i).arg(QString::fromUtf8(answer))));
    }
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(LiveCommandTest)
#include "test_live_command.moc"
