// solve --batch as a stream: a row piped in is answered at once, while the
// input goes on; a line too long is refused without being held; the file it
// reads is never the one it writes; why a file cannot be read is told in the
// messages' language; and the answers in JSON read back whatever a row held.
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

struct Run {
    int exit_code = -1;
    QByteArray out;
    QString err;
};

} // namespace

class BatchStreamsTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void rows_answered_as_they_come();
    void a_long_line_is_not_held();
    void output_that_is_the_input_data();
    void output_that_is_the_input();
    void reasons_in_the_language_data();
    void reasons_in_the_language();
    void answers_read_back_as_json();

private:
    void start(QProcess& process, const QStringList& arguments) const {
        process.setWorkingDirectory(dir_->path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "no-such-platform");
        environment.remove("DISPLAY");
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(STELOVIR_BINARY), arguments);
    }
    Run finish(QProcess& process) const {
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return {process.exitCode(), process.readAllStandardOutput(),
                QString::fromUtf8(process.readAllStandardError())};
    }
    Run run(const QStringList& arguments, const QByteArray& input) const {
        QProcess process;
        start(process, arguments);
        process.write(input);
        process.closeWriteChannel();
        return finish(process);
    }
    QString file(const QString& name) const { return dir_->filePath(name); }

    std::unique_ptr<QTemporaryDir> dir_;
};

void BatchStreamsTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// A live feed: each row's answer comes while the next row is still to be
// written, in every format; a line that ends in CR alone too.
void BatchStreamsTest::rows_answered_as_they_come() {
    const QList<std::array<QByteArray, 3>> formats{
        {"csv", "\n2,nominal,800,45,", "\n3,nominal,900,50,"},
        {"json", "{\"line\":2,", "{\"line\":3,"},
        {"text", "Строка 2:\nВремя падения: 6,71 с", "Строка 3:\nВремя падения: 7,03 с"}};
    for (const auto& [format, first, second] : formats) {
        QProcess process;
        start(process, {"solve", "--batch", "-", "--format", QString::fromLatin1(format)});
        QVERIFY(process.waitForStarted());
        QByteArray out;
        const auto answered = [&](const QByteArray& answer) {
            const QDeadlineTimer deadline(30000);
            while (!out.contains(answer) && !deadline.hasExpired()) {
                process.waitForReadyRead(100);
                out += process.readAllStandardOutput();
            }
            return out.contains(answer);
        };
        process.write("height,angle\r\n800,45\r\n");
        QVERIFY2(answered(first), format.constData());
        process.write("900,50\r");
        QVERIFY2(answered(second), format.constData());
        process.closeWriteChannel();
        const Run done = finish(process);
        QCOMPARE(done.exit_code, 0);
        QCOMPARE(done.err, QString());
    }
}

// A line of 80 MiB is passed over in pieces, not held: its row is refused,
// the row after it solved, and the program's peak memory then is within a
// few MiB of what a short line leaves (held, the line alone would be 80).
void BatchStreamsTest::a_long_line_is_not_held() {
    const auto peak_after = [this](const QByteArray& line) -> std::optional<long long> {
        QProcess process;
        start(process, {"solve", "--batch", "-", "--format", "csv"});
        if (!process.waitForStarted())
            return std::nullopt;
        process.write("height\n");
        for (qsizetype written = 0; written < line.size(); written += 1 << 20) {
            process.write(line.mid(written, 1 << 20));
            while (process.bytesToWrite() > 0 && process.state() == QProcess::Running)
                process.waitForBytesWritten(1000);
        }
        process.write("\n900\n");
        // Still running, its input open, once the row after the line is answered.
        QByteArray out;
        const QDeadlineTimer deadline(60000);
        while (!out.contains("\n3,nominal,900,") && !deadline.hasExpired() &&
               process.state() == QProcess::Running) {
            process.waitForReadyRead(100);
            out += process.readAllStandardOutput();
        }
        QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
        std::optional<long long> peak;
        if (out.contains("\n3,nominal,900,") && status.open(QIODevice::ReadOnly))
            for (const QByteArray& entry : status.readAll().split('\n'))
                if (entry.startsWith("VmHWM:"))
                    peak = entry.mid(6).trimmed().split(' ').value(0).toLongLong(); // kB
        process.closeWriteChannel();
        const Run done = finish(process);
        out += done.out;
        if (line.size() > 65536 &&
            !(out.contains("\n2,,,,,,,,,,\"строка длиннее 65\u00a0536 байт\"\n3,nominal,900,") &&
              done.exit_code == 2))
            return std::nullopt;
        return peak;
    };
    const std::optional<long long> short_line = peak_after("400");
    const std::optional<long long> long_line = peak_after(QByteArray(80 << 20, '7'));
    QVERIFY(short_line);
    QVERIFY2(long_line, "the long line's row was not refused, or the row after it not solved");
    QVERIFY2(
        *long_line - *short_line < 16 * 1024,
        qPrintable(QStringLiteral("peak %1 kB against %2 kB").arg(*long_line).arg(*short_line)));
}

void BatchStreamsTest::output_that_is_the_input_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("appended"); // standard output appended to the file
    QTest::addColumn<QString>("message");
    QTest::newRow("-o") << QStringList{"solve", "--batch", "rows.csv", "-o", "rows.csv"} << false
                        << "--batch: файл «rows.csv» — тот же файл, что и вывод";
    QTest::newRow(">>") << QStringList{"solve", "--batch", "rows.csv", "--format", "csv"} << true
                        << "--batch: файл «rows.csv» — тот же файл, что и вывод";
    QTest::newRow("< and >>") << QStringList{"solve", "--batch", "-", "--format", "csv"} << true
                              << "--batch: стандартный ввод — тот же файл, что и вывод";
}

// Its own answers read back would never end, and -o would replace the rows
// with them: refused, as cat refuses it, the file left as it was.
void BatchStreamsTest::output_that_is_the_input() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, appended);
    QFETCH(QString, message);
    const QByteArray rows = "height\n400\n500\n";
    {
        QFile f(file("rows.csv"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(rows);
    }
    QProcess process;
    if (appended)
        process.setStandardOutputFile(file("rows.csv"), QIODevice::Append);
    if (arguments.contains("-"))
        process.setStandardInputFile(file("rows.csv"));
    start(process, arguments);
    const Run done = finish(process);
    QCOMPARE(done.exit_code, 2);
    QCOMPARE(done.err, "stelovir: " + message + "\n");
    QFile f(file("rows.csv"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), rows);
}

void BatchStreamsTest::reasons_in_the_language_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");
    QTest::newRow("a folder") << "."
                              << "--batch: не удалось прочитать файл «.»: Это каталог, а не файл"
                              << "--batch: the file “.” could not be read: A folder, not a file";
    QTest::newRow("none there") << "absent.csv"
                                << "--batch: не удалось прочитать файл «absent.csv»: Нет такого "
                                   "файла"
                                << "--batch: the file “absent.csv” could not be read: No such file";
    QTest::newRow("standard input closed")
        << "-"
        << "--batch: не удалось прочитать стандартный ввод: Поток ввода закрыт"
        << "--batch: standard input could not be read: The input stream is closed";
}

// Why a file cannot be read, in the messages' language, never the system's
// English and never "no header".
void BatchStreamsTest::reasons_in_the_language() {
    QFETCH(QString, path);
    QFETCH(QString, russian);
    QFETCH(QString, english);
    for (const bool in_english : {false, true}) {
        QStringList arguments{"solve", "--batch", path};
        if (in_english)
            arguments << "--lang"
                      << "en";
        QProcess process;
        // Standard input closed, as "<&-" leaves it.
        process.setChildProcessModifier([] { ::close(0); });
        start(process, arguments);
        const Run done = finish(process);
        QCOMPARE(done.exit_code, 2);
        QCOMPARE(done.err, "stelovir: " + (in_english ? english : russian) + "\n");
    }
}

// Whatever a row holds (quotes, a backslash, line ends), the answers in
// JSON read back, its value quoted as written.
void BatchStreamsTest::answers_read_back_as_json() {
    const Run done = run({"solve", "--batch", "-", "--format", "json"},
                         "height,reticle\n4\\00,revi\n400,\"a\"\"b\\\\\tc\"\n500,mk3\n");
    QCOMPARE(done.exit_code, 2);
    QJsonParseError error{};
    const QJsonArray rows = QJsonDocument::fromJson(done.out, &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(rows.size(), 3);
    QVERIFY2(rows[0].toObject()["error"].toString().startsWith("height «4\\00»"),
             qPrintable(rows[0].toObject()["error"].toString()));
    QVERIFY2(rows[1].toObject()["error"].toString().startsWith("--reticle «a\"b\\\\\tc»"),
             qPrintable(rows[1].toObject()["error"].toString()));
    QCOMPARE(rows[2].toObject()["line"].toInt(), 4);
    QVERIFY(rows[2].toObject()["error"].isNull());
}

QTEST_GUILESS_MAIN(BatchStreamsTest)
#include "test_batch_streams.moc"
