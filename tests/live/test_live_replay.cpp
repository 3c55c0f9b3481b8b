// Real FlightGear dives, recorded by tools/flightgear/fly_dive.sh, replayed
// through every reader: the generic protocol's lines and the native-fdm
// packets as FlightGear sent them, X-Plane's DATA output made from the same
// flight, and the values worked out from the positions as a CSV source.
// Each reader's values are held against those values (worked out in Python
// when the dive was recorded), and the command's solutions against the
// drag-free problem solved here.
#include "independent_solution.h"
#include "live_packets.h"
#include "support/program_run.h"

#include "live/packet_source.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>

#include <cmath>
#include <map>

using namespace stelovir;
using namespace stelovir::live;

namespace {

const QString recordings = QStringLiteral(STELOVIR_RECORDINGS);

// A line of values.csv: time, height, angle, speed.
struct Expected {
    double time = 0, height = 0, angle = 0, speed = 0;
};

std::vector<Expected> expected_values(const QString& dive) {
    QFile file(recordings + '/' + dive + "/values.csv");
    std::vector<Expected> rows;
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    file.readLine(); // the header
    while (!file.atEnd()) {
        const QList<QByteArray> f = file.readLine().trimmed().split(',');
        if (f.size() == 4)
            rows.push_back({f[0].toDouble(), f[1].toDouble(), f[2].toDouble(), f[3].toDouble()});
    }
    return rows;
}

// The expected row nearest a height: the dive only goes down.
const Expected* nearest(const std::vector<Expected>& rows, double height) {
    const Expected* best = nullptr;
    for (const Expected& row : rows)
        if (!best || std::abs(row.height - height) < std::abs(best->height - height))
            best = &row;
    return best && std::abs(best->height - height) < 0.01 ? best : nullptr;
}

sockaddr_storage simulator() {
    sockaddr_storage address{};
    auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
    v4->sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.1", &v4->sin_addr);
    return address;
}

QStringList csv_fields(const QByteArray& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (const QChar c : QString::fromUtf8(line.trimmed())) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted) {
            fields += field;
            field.clear();
        } else
            field += c;
    }
    return fields << field;
}

// Checks one solved CSV line of stelovir live against the measured values:
// the boxes' numbers are those values exactly as measured, as the window's
// live mode takes them, and the solution is the drag-free one for them.
void check_solved(const QStringList& f, double height, double angle, double speed) {
    // time_s,line,state,measured x3,velocity,speed_origin,contradictions,height_m,...
    QCOMPARE(f.size(), 18);
    QCOMPARE(f[2], QStringLiteral("solved"));
    const double h = f[9].toDouble(), a = f[10].toDouble(), v = f[11].toDouble();
    // The same digits: no scroll bar rounds a value measured.
    QCOMPARE(f.mid(9, 3), f.mid(3, 3));
    QVERIFY2(std::abs(h - height) <= 0.01 && std::abs(a - angle) <= 0.3 &&
                 std::abs(v - speed) <= 0.01 * speed,
             qPrintable(f.join(',')));
    const testing::IndependentSolution s = testing::solve_drag_free(h, a, v);
    QVERIFY2(std::abs(f[12].toDouble() - s.fall_time_s) < 1e-6 * s.fall_time_s,
             qPrintable(f.join(',')));
    QVERIFY2(std::abs(f[13].toDouble() - s.ground_range_m) < 1e-6 * s.ground_range_m + 1e-6,
             qPrintable(f.join(',')));
    QVERIFY2(std::abs(f[14].toDouble() - s.lead_angle_deg) < 1e-5, qPrintable(f.join(',')));
    QVERIFY2(std::abs(f[16].toDouble() - s.sight_offset_mm) < 1e-3, qPrintable(f.join(',')));
}

} // namespace

class LiveReplayTest : public QObject {
    Q_OBJECT
private slots:
    void readers_data();
    void readers();
    void csv_source_data();
    void csv_source();
    void socket_in_step_data();
    void socket_in_step();
};

void LiveReplayTest::readers_data() {
    QTest::addColumn<QString>("dive");
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("contradictions");
    // The UFO's horizontal velocity is its whole speed, its vertical speed
    // -5 ft/s, its ground speed the whole speed: each is told, none believed.
    const int ufo_generic =
        velocity_contradicts | vertical_speed_contradicts | ground_speed_contradicts;
    const int ufo_native = velocity_contradicts | vertical_speed_contradicts;
    for (const char* dive : {"dive-45-450", "dive-60-600"}) {
        QTest::addRow("%s flightgear", dive)
            << dive << "flightgear.packets" << int(PacketFormat::flightgear) << ufo_generic;
        QTest::addRow("%s flightgear-native", dive)
            << dive << "flightgear-native.packets" << int(PacketFormat::flightgear_native)
            << ufo_native;
        QTest::addRow("%s xplane", dive)
            << dive << "xplane.packets" << int(PacketFormat::xplane) << 0;
    }
}

void LiveReplayTest::readers() {
    QFETCH(QString, dive);
    QFETCH(QString, log);
    QFETCH(int, format);
    QFETCH(int, contradictions);
    const testing::PacketLog recorded =
        testing::read_packet_log(recordings + '/' + dive + '/' + log);
    QVERIFY(recorded.packets.size() > 100);
    const std::vector<Expected> expected = expected_values(dive);
    QVERIFY(expected.size() > 100);
    PacketChecks checks(static_cast<PacketFormat>(format));
    Counters counters;
    int compared = 0;
    for (const auto& [arrival, data] : recorded.packets) {
        const std::optional<FlightSample> sample = checks.take(
            testing::bytes_of(data), std::size_t(data.size()), arrival, simulator(), counters);
        QVERIFY(sample);
        if (sample->state != SampleState::ready)
            continue;
        QCOMPARE(int(sample->contradictions), contradictions);
        QCOMPARE(sample->velocity,
                 contradictions ? VelocityOrigin::positions : VelocityOrigin::reported);
        const Expected* row = nearest(expected, sample->values.height_m);
        QVERIFY2(row, qPrintable(QString::number(sample->values.height_m)));
        // X-Plane's velocity is the flight's own at the instant; the others
        // come from the positions of the last second, as the Python did it.
        // The first seconds of the log take the dive's pitch-over, where
        // the instant's velocity and that of the last second differ.
        const double settled = format == int(PacketFormat::xplane) ? 3.0 : 1.5;
        if (row->time < expected.front().time + settled)
            continue;
        // X-Plane's velocity is that of the instant: the UFO's path wavers
        // by some tenths of a degree about the mean of the last second.
        const bool instant = format == int(PacketFormat::xplane);
        if (instant && row->time > expected.back().time - 0.5)
            continue;
        QVERIFY2(std::abs(sample->values.angle_deg - row->angle) < (instant ? 0.75 : 0.3),
                 qPrintable(QStringLiteral("%1 against %2 at %3 m")
                                .arg(sample->values.angle_deg)
                                .arg(row->angle)
                                .arg(row->height)));
        QVERIFY2(
            std::abs(sample->values.speed_kmh - row->speed) < (instant ? 0.03 : 0.01) * row->speed,
            qPrintable(
                QStringLiteral("%1 against %2").arg(sample->values.speed_kmh).arg(row->speed)));
        ++compared;
    }
    QCOMPARE(counters.dropped(), std::uint64_t(0));
    QCOMPARE(counters.received, std::uint64_t(recorded.packets.size()));
    QVERIFY(compared > 50);
}

void LiveReplayTest::csv_source_data() {
    QTest::addColumn<QString>("dive");
    QTest::newRow("45 degrees, 450 km/h, from 2570 m") << "dive-45-450";
    QTest::newRow("60 degrees, 600 km/h, down to 37 m") << "dive-60-600";
}

void LiveReplayTest::csv_source() {
    QFETCH(QString, dive);
    const std::vector<Expected> expected = expected_values(dive);
    const testing::ProgramRun run = testing::run_program(
        STELOVIR_BINARY,
        {"live", "csv:" + recordings + '/' + dive + "/values.csv", "--format", "csv"});
    QCOMPARE(run.exit_code, 0);
    QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    QCOMPARE(lines.takeFirst().split(',').size(), 18);
    QCOMPARE(qsizetype(lines.size()), qsizetype(expected.size())); // one line out per line in
    int below = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList f = csv_fields(lines[i]);
        const Expected& e = expected[std::size_t(i)];
        QCOMPARE(f[0].toDouble(), e.time);
        QCOMPARE(f[1].toLongLong(), i + 2);
        QCOMPARE(f[3].toDouble(), e.height);
        if (e.height < 99) {
            ++below;
            QCOMPARE(f[2], QStringLiteral("out_of_range"));
            QVERIFY(f[17].contains(QStringLiteral("от 100 до 3000")));
            QVERIFY(f[9].isEmpty() && f[16].isEmpty());
            continue;
        }
        check_solved(f, e.height, e.angle, e.speed);
    }
    QCOMPARE(below > 0, dive == "dive-60-600");
}

void LiveReplayTest::socket_in_step_data() {
    QTest::addColumn<QString>("dive");
    QTest::newRow("dive-45-450") << "dive-45-450";
    QTest::newRow("dive-60-600") << "dive-60-600";
}

void LiveReplayTest::socket_in_step() {
    // The generic protocol's lines sent one by one to the running command,
    // each answered before the next is sent: the simulator's clock is in
    // the lines, so the answers are those of the recorded flight.
    QFETCH(QString, dive);
    const testing::PacketLog recorded =
        testing::read_packet_log(recordings + '/' + dive + "/flightgear.packets");
    const std::vector<Expected> expected = expected_values(dive);
    QProcess live;
    live.start(STELOVIR_BINARY, {"live", "flightgear:0", "--format", "csv"});
    QVERIFY(live.waitForStarted());
    // It tells the port it listens on first.
    live.setReadChannel(QProcess::StandardError);
    QByteArray err;
    while (!err.contains('\n') && live.waitForReadyRead(10000))
        err += live.readAll();
    live.setReadChannel(QProcess::StandardOutput);
    const qsizetype colon = err.lastIndexOf(':');
    const unsigned port = err.mid(colon + 1).trimmed().toUInt();
    QVERIFY2(port > 0, err.constData());
    while (!live.canReadLine() && live.waitForReadyRead(10000)) {
    }
    QVERIFY(live.readLine().startsWith("time_s,line,state"));

    const int out = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    int solved = 0, contradicted = 0;
    for (const auto& [arrival, data] : recorded.packets) {
        sendto(out, data.constData(), std::size_t(data.size()), 0, reinterpret_cast<sockaddr*>(&to),
               sizeof to);
        while (!live.canReadLine() && live.waitForReadyRead(10000)) {
        }
        const QStringList f = csv_fields(live.readLine());
        QCOMPARE(f.size(), 18);
        if (f[2] != "solved")
            continue;
        QVERIFY(f[8].contains(QStringLiteral("velocity")) && f[6] == "positions");
        ++contradicted;
        const Expected* e = nearest(expected, f[3].toDouble());
        QVERIFY(e);
        QCOMPARE(f[0].toDouble(), e->time);
        check_solved(f, e->height, e->angle, e->speed);
        ++solved;
    }
    ::close(out);
    live.terminate();
    QVERIFY(live.waitForFinished(10000));
    QCOMPARE(live.exitStatus(), QProcess::NormalExit);
    QCOMPARE(live.exitCode(), 0);
    const QString summary = QString::fromUtf8(err + live.readAllStandardError());
    QVERIFY2(summary.contains(QStringLiteral("скорость (вектор) не сходится")),
             qPrintable(summary));
    QVERIFY2(
        summary.contains(QStringLiteral("получено %1, принято %1").arg(recorded.packets.size())),
        qPrintable(summary));
    QVERIFY(solved > 100);
    QCOMPARE(contradicted, solved);
}

QTEST_GUILESS_MAIN(LiveReplayTest)
#include "test_live_replay.moc"
