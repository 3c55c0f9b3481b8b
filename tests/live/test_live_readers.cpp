// The readers of each packet format, the checks of the values worked out
// from them, and the sources on real sockets and descriptors: what is
// believed, what is dropped and counted, and that only the newest sample of
// those waiting is handed out.
#include "live_packets.h"

#include "live/csv_source.h"
#include "live/flight_quantities.h"
#include "live/flightgear_generic.h"
#include "live/flightgear_native.h"
#include "live/packet_source.h"
#include "live/source_name.h"
#include "live/xplane_data.h"

#include <QTest>

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

using namespace stelovir;
using namespace stelovir::live;
using stelovir::testing::bytes_of;

Q_DECLARE_METATYPE(std::optional<stelovir::live::Refusal>)

namespace {

constexpr double foot = 0.3048;

std::optional<Refusal> refusal_of(const Reading& reading) {
    if (const Refusal* refusal = std::get_if<Refusal>(&reading))
        return *refusal;
    return std::nullopt;
}

const std::array<QByteArray, 12> dive_fields{
    "15.5333",   "7718.895", "7860.746", "63.98046875", "-22.61484718", "-385.3726",
    "-140.2642", "289.9880", "-5.0000",  "242.9806",    "0.0000",       "0"};

std::array<QByteArray, 12> with(std::size_t i, const QByteArray& value) {
    std::array<QByteArray, 12> fields = dive_fields;
    fields[i] = value;
    return fields;
}

// A track through the air: positions along a straight dive at an angle
// and speed, each reading reporting a velocity (its own, or a made-up one).
struct Track {
    double angle_deg = 45;
    double speed_mps = 125;
    double start_m = 2000;

    Telemetry at(double t) const {
        const double a = angle_deg * std::numbers::pi / 180;
        const double along = speed_mps * t;
        Telemetry reading;
        reading.height_m = start_m - along * std::sin(a);
        // North along the meridian from the equator, where a radian of
        // latitude is the ellipsoid's a (1 - e^2), 6335439 m, and the height.
        const double north = along * std::cos(a);
        const double altitude = reading.height_m + 50;
        reading.position = {.latitude_rad = north / (6335439 + altitude),
                            .longitude_rad = -0.4,
                            .altitude_m = altitude};
        reading.velocity = {
            .north = speed_mps * std::cos(a), .east = 0, .down = speed_mps * std::sin(a)};
        return reading;
    }
};

class Socket {
public:
    explicit Socket(const char* address = "127.0.0.1") {
        fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        inet_pton(AF_INET, address, &from.sin_addr);
        bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from);
    }
    ~Socket() { close(fd_); }
    void send(const QByteArray& data, unsigned port) const {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        sendto(fd_, data.constData(), static_cast<std::size_t>(data.size()), 0,
               reinterpret_cast<sockaddr*>(&to), sizeof to);
    }

private:
    int fd_ = -1;
};

// Opens a source on a free port of the loopback.
std::unique_ptr<PacketSource> packet_source(PacketFormat format) {
    auto opened = open_source(SourceName{.kind = SourceName::Kind::packets,
                                         .format = format,
                                         .endpoint = {.address = "127.0.0.1", .port = 0},
                                         .path = {}},
                              "test", nullptr);
    auto* source = std::get_if<std::unique_ptr<Source>>(&opened);
    if (source == nullptr)
        return nullptr;
    return std::unique_ptr<PacketSource>(static_cast<PacketSource*>(source->release()));
}

// Waits until the descriptor is readable, for at most ten seconds.
bool readable(int fd) {
    pollfd waiting{.fd = fd, .events = POLLIN, .revents = 0};
    return ::poll(&waiting, 1, 10000) == 1;
}

} // namespace

class LiveReadersTest : public QObject {
    Q_OBJECT
private slots:
    void flightgear_line_data();
    void flightgear_line();
    void flightgear_values();
    void native_packet_data();
    void native_packet();
    void xplane_packet_data();
    void xplane_packet();
    void xplane_values();
    void believed_velocity();
    void contradicting_velocity();
    void check_starts_anew_data();
    void check_starts_anew();
    void source_names_data();
    void source_names();
    void socket_hands_out_newest();
    void socket_drops_and_counts();
    void socket_keeps_to_first_sender();
    void repeats_and_late_lines();
    void csv_lines();
    void csv_header_refused();
};

void LiveReadersTest::flightgear_line_data() {
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<std::optional<Refusal>>("refusal");
    const QByteArray good = testing::generic_line(dive_fields);
    QTest::newRow("a dive") << good << std::optional<Refusal>();
    QTest::newRow("CR LF") << QByteArray(good).replace("\n", "\r\n") << std::optional<Refusal>();
    QTest::newRow("no line end") << good.chopped(1) << std::optional(Refusal::wrong_size);
    QTest::newRow("too long") << QByteArray(600, '1') + '\n' << std::optional(Refusal::wrong_size);
    QTest::newRow("another tag") << QByteArray(good).replace("stelovir-1", "stelovir-2")
                                 << std::optional(Refusal::wrong_format);
    QTest::newRow("a field short") << good.left(good.lastIndexOf(',')) + '\n'
                                   << std::optional(Refusal::wrong_format);
    QTest::newRow("a field more") << good.chopped(1) + ",0\n"
                                  << std::optional(Refusal::wrong_format);
    QTest::newRow("a word") << testing::generic_line(with(1, "high"))
                            << std::optional(Refusal::wrong_format);
    QTest::newRow("empty field") << testing::generic_line(with(5, ""))
                                 << std::optional(Refusal::wrong_format);
    QTest::newRow("decimal comma")
        << testing::generic_line(with(1, "7718,895")) << std::optional(Refusal::wrong_format);
    QTest::newRow("paused 2") << testing::generic_line(with(11, "2"))
                              << std::optional(Refusal::wrong_format);
    QTest::newRow("nan") << testing::generic_line(with(7, "nan"))
                         << std::optional(Refusal::bad_value);
    QTest::newRow("inf") << testing::generic_line(with(1, "inf"))
                         << std::optional(Refusal::bad_value);
    QTest::newRow("beyond space") << testing::generic_line(with(1, "400000"))
                                  << std::optional(Refusal::bad_value);
    QTest::newRow("faster than Mach 6")
        << testing::generic_line(with(7, "-9000")) << std::optional(Refusal::bad_value);
    QTest::newRow("latitude 95") << testing::generic_line(with(3, "95"))
                                 << std::optional(Refusal::bad_value);
    QTest::newRow("negative airspeed")
        << testing::generic_line(with(10, "-5")) << std::optional(Refusal::bad_value);
}

void LiveReadersTest::flightgear_line() {
    QFETCH(QByteArray, datagram);
    QFETCH(std::optional<Refusal>, refusal);
    QCOMPARE(refusal_of(read_flightgear_line(datagram.toStdString())), refusal);
}

void LiveReadersTest::flightgear_values() {
    const Reading reading = read_flightgear_line(testing::generic_line(dive_fields).toStdString());
    const Telemetry& t = std::get<Telemetry>(reading);
    QCOMPARE(*t.source_time_s, 15.5333);
    QCOMPARE(t.height_m, 7718.895 * foot);
    QCOMPARE(t.position.altitude_m, 7860.746 * foot);
    QCOMPARE(t.position.latitude_rad, 63.98046875 * std::numbers::pi / 180);
    QCOMPARE(t.velocity.down, 289.988 * foot);
    QCOMPARE(t.velocity.north, -385.3726 * foot);
    QCOMPARE(*t.vertical_speed_mps, -5 * foot);
    QCOMPARE(*t.ground_speed_mps, 242.9806 * 1852 / 3600);
    QVERIFY(!t.true_airspeed_mps); // 0: FlightGear has none for the UFO
    QVERIFY(!t.paused);
    const Telemetry jsbsim = std::get<Telemetry>(
        read_flightgear_line(testing::generic_line(with(10, "250")).toStdString()));
    QCOMPARE(*jsbsim.true_airspeed_mps, 250 * 1852.0 / 3600);
    QVERIFY(std::get<Telemetry>(
                read_flightgear_line(testing::generic_line(with(11, "1")).toStdString()))
                .paused);
}

void LiveReadersTest::native_packet_data() {
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<std::optional<Refusal>>("refusal");
    const testing::NativeFields good;
    QTest::newRow("a dive") << testing::native_packet(good) << std::optional<Refusal>();
    QTest::newRow("a byte short") << testing::native_packet(good).chopped(1)
                                  << std::optional(Refusal::wrong_size);
    QTest::newRow("a byte more") << testing::native_packet(good) + '\0'
                                 << std::optional(Refusal::wrong_size);
    testing::NativeFields other = good;
    other.version = 25;
    QTest::newRow("version 25") << testing::native_packet(other)
                                << std::optional(Refusal::wrong_format);
    other = good;
    other.version = 0x18000000; // 24 read the wrong way round
    QTest::newRow("little-endian")
        << testing::native_packet(other) << std::optional(Refusal::wrong_format);
    other = good;
    other.engines = 5;
    QTest::newRow("five engines") << testing::native_packet(other)
                                  << std::optional(Refusal::wrong_format);
    other = good;
    other.agl_m = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("nan height") << testing::native_packet(other)
                                << std::optional(Refusal::bad_value);
    other = good;
    other.v_down_fps = std::numeric_limits<float>::infinity();
    QTest::newRow("infinite speed")
        << testing::native_packet(other) << std::optional(Refusal::bad_value);
    // The other components zero: a NaN that a three-way hypot passes as 0.
    other = good;
    other.v_north_fps = 0;
    other.v_east_fps = std::numeric_limits<float>::quiet_NaN();
    other.v_down_fps = 0;
    QTest::newRow("nan beside zeros")
        << testing::native_packet(other) << std::optional(Refusal::bad_value);
    other = good;
    other.latitude_rad = 4;
    QTest::newRow("latitude off the globe")
        << testing::native_packet(other) << std::optional(Refusal::bad_value);
}

void LiveReadersTest::native_packet() {
    QFETCH(QByteArray, packet);
    QFETCH(std::optional<Refusal>, refusal);
    const Reading reading = read_native_fdm(bytes_of(packet));
    QCOMPARE(refusal_of(reading), refusal);
    if (refusal)
        return;
    const Telemetry& t = std::get<Telemetry>(reading);
    QCOMPARE(t.height_m, 1950.0);
    QCOMPARE(t.position.longitude_rad, -0.39);
    QCOMPARE(t.velocity.east, double(-140.0f) * foot);
    QCOMPARE(*t.vertical_speed_mps, -290 * foot);
    QVERIFY(!t.source_time_s);
}

void LiveReadersTest::xplane_packet_data() {
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<std::optional<Refusal>>("refusal");
    using testing::xplane_packet;
    using testing::xplane_row;
    const QByteArray position = testing::xplane_position_row();
    const QByteArray local = testing::xplane_local_row();
    const QByteArray speeds = xplane_row(3, {243, 240, 243, 171, -999, 280, 280, 197});
    QTest::newRow("rows 20 and 21") << xplane_packet({position, local}) << std::optional<Refusal>();
    QTest::newRow("rows read and not read")
        << xplane_packet({xplane_row(0, {30, 0, 0, 0, 0, 0, 0, 0}), speeds, local, position})
        << std::optional<Refusal>();
    QTest::newRow("header only") << QByteArray("DATA*") << std::optional(Refusal::wrong_size);
    QTest::newRow("a record cut") << xplane_packet({position, local}).chopped(4)
                                  << std::optional(Refusal::wrong_size);
    QTest::newRow("not DATA") << QByteArray(xplane_packet({position, local})).replace(0, 4, "RPOS")
                              << std::optional(Refusal::wrong_format);
    QTest::newRow("a row twice") << xplane_packet({position, local, position})
                                 << std::optional(Refusal::wrong_format);
    QTest::newRow("no velocity") << xplane_packet({position, speeds})
                                 << std::optional(Refusal::incomplete);
    QTest::newRow("height unused") << xplane_packet({testing::xplane_position_row(-999), local})
                                   << std::optional(Refusal::incomplete);
    QTest::newRow("nan velocity") << xplane_packet(
                                         {position, testing::xplane_local_row(std::nanf(""))})
                                  << std::optional(Refusal::bad_value);
    QTest::newRow("nan airspeed")
        << xplane_packet({position, local, xplane_row(3, {0, 0, std::nanf(""), 0, 0, 0, 0, 0})})
        << std::optional(Refusal::bad_value);
}

void LiveReadersTest::xplane_packet() {
    QFETCH(QByteArray, packet);
    QFETCH(std::optional<Refusal>, refusal);
    QCOMPARE(refusal_of(read_xplane_data(bytes_of(packet))), refusal);
}

void LiveReadersTest::xplane_values() {
    const QByteArray packet =
        testing::xplane_packet({testing::xplane_position_row(), testing::xplane_local_row(),
                                testing::xplane_row(3, {243, 240, 245, 171, -999, 280, 280, 197}),
                                testing::xplane_row(4, {0.36f, -999, -17400, -999, 1, 0, 0, -999}),
                                testing::xplane_row(18, {2, 0, 200, -45, -999, -999, -999, 0})});
    const Telemetry t = std::get<Telemetry>(read_xplane_data(bytes_of(packet)));
    QCOMPARE(t.height_m, double(6397.6f) * foot);
    QCOMPARE(t.position.altitude_m, double(6561.7f) * foot);
    // X-Plane's local axes are east, up and south.
    QCOMPARE(t.velocity.north, -double(82.7f));
    QCOMPARE(t.velocity.east, double(-30.1f));
    QCOMPARE(t.velocity.down, double(88.4f));
    QCOMPARE(*t.true_airspeed_mps, 245 * 1852.0 / 3600);
    QCOMPARE(*t.ground_speed_mps, 171 * 1852.0 / 3600);
    QCOMPARE(*t.vertical_speed_mps, -17400 * foot / 60);
    QCOMPARE(*t.path_angle_deg, 45.0); // X-Plane's vpath is positive climbing
}

void LiveReadersTest::believed_velocity() {
    const Track track;
    FlightQuantities quantities;
    FlightSample sample;
    for (int i = 0; i <= 20; ++i) {
        Telemetry reading = track.at(i * 0.05);
        reading.vertical_speed_mps = -reading.velocity.down;
        sample = quantities.take(reading, i * 0.05);
        // Half a second of readings before the velocity is believed.
        QCOMPARE(sample.state, i * 0.05 < 0.5 - 1e-9 ? SampleState::checking : SampleState::ready);
    }
    QCOMPARE(sample.velocity, VelocityOrigin::reported);
    QCOMPARE(sample.contradictions, std::uint8_t(0));
    QCOMPARE(sample.values.angle_deg, 45.0);
    QCOMPARE(sample.values.speed_kmh, 450.0);
    QCOMPARE(sample.values.height_m, track.at(1.0).height_m);
    QVERIFY(!sample.true_airspeed);
    // A true airspeed, where there is one, is the speed.
    Telemetry with_airspeed = track.at(1.05);
    with_airspeed.true_airspeed_mps = 130;
    sample = quantities.take(with_airspeed, 1.05);
    QCOMPARE(sample.values.speed_kmh, 130 * 3.6);
    QVERIFY(sample.true_airspeed);
}

void LiveReadersTest::contradicting_velocity() {
    // FlightGear's UFO: the horizontal velocity is the whole speed, the
    // vertical speed -5 ft/s and the ground speed the whole speed too.
    const Track track;
    FlightQuantities quantities;
    FlightSample sample;
    for (int i = 0; i <= 30; ++i) {
        Telemetry reading = track.at(i * 0.05);
        reading.velocity.north = track.speed_mps;
        reading.vertical_speed_mps = -5 * foot;
        reading.ground_speed_mps = track.speed_mps;
        reading.path_angle_deg = 0;
        sample = quantities.take(reading, i * 0.05);
    }
    QCOMPARE(sample.state, SampleState::ready);
    QCOMPARE(sample.velocity, VelocityOrigin::positions);
    QCOMPARE(sample.contradictions,
             std::uint8_t(velocity_contradicts | vertical_speed_contradicts |
                          ground_speed_contradicts | path_angle_contradicts));
    // The positions' velocity: the dive as it is flown.
    QVERIFY2(std::abs(sample.values.angle_deg - 45) < 0.01,
             qPrintable(QString::number(sample.values.angle_deg)));
    QVERIFY2(std::abs(sample.values.speed_kmh - 450) < 0.5,
             qPrintable(QString::number(sample.values.speed_kmh)));
}

void LiveReadersTest::check_starts_anew_data() {
    QTest::addColumn<QString>("event");
    QTest::newRow("a gap of two seconds") << "gap";
    QTest::newRow("a pause") << "pause";
    QTest::newRow("a jump of position") << "jump";
}

void LiveReadersTest::check_starts_anew() {
    QFETCH(QString, event);
    const Track track;
    FlightQuantities quantities;
    for (int i = 0; i <= 20; ++i)
        QVERIFY(quantities.take(track.at(i * 0.05), i * 0.05).state != SampleState::paused);
    QCOMPARE(quantities.take(track.at(1.05), 1.05).state, SampleState::ready);
    double t = 1.1;
    Telemetry reading = track.at(t);
    if (event == "gap") {
        t = 3.1;
        reading = track.at(t);
    } else if (event == "pause") {
        reading.paused = true;
        QCOMPARE(quantities.take(reading, t).state, SampleState::paused);
        t += 0.05;
        reading = track.at(t);
    } else {
        reading.position.latitude_rad += 0.01; // 60 km away
    }
    QCOMPARE(quantities.take(reading, t).state, SampleState::checking);
    for (int i = 1; i <= 11; ++i)
        quantities.take(track.at(t + i * 0.05), t + i * 0.05);
    const FlightSample again = quantities.take(track.at(t + 0.6), t + 0.6);
    if (event != "jump")
        QCOMPARE(again.state, SampleState::ready);
}

void LiveReadersTest::source_names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("address");
    QTest::addColumn<unsigned>("port");
    QTest::newRow("flightgear") << "flightgear:5500" << true << "127.0.0.1" << 5500u;
    QTest::newRow("native on all")
        << "flightgear-native:0.0.0.0:5501" << true << "0.0.0.0" << 5501u;
    QTest::newRow("xplane on IPv6") << "xplane:[::1]:49003" << true << "::1" << 49003u;
    QTest::newRow("port 0") << "xplane:0" << true << "127.0.0.1" << 0u;
    QTest::newRow("no port") << "flightgear" << false << "" << 0u;
    QTest::newRow("port too big") << "flightgear:65536" << false << "" << 0u;
    QTest::newRow("port a word") << "flightgear:port" << false << "" << 0u;
    QTest::newRow("host name") << "flightgear:localhost:5500" << false << "" << 0u;
    QTest::newRow("unknown kind") << "msfs:500" << false << "" << 0u;
    QTest::newRow("csv without file") << "csv:" << false << "" << 0u;
}

void LiveReadersTest::source_names() {
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QFETCH(QString, address);
    QFETCH(unsigned, port);
    const auto named = read_source_name(name.toStdString());
    QCOMPARE(std::holds_alternative<SourceName>(named), valid);
    if (!valid)
        return;
    QCOMPARE(QString::fromStdString(std::get<SourceName>(named).endpoint.address), address);
    QCOMPARE(std::get<SourceName>(named).endpoint.port, port);
}

void LiveReadersTest::socket_hands_out_newest() {
    auto source = packet_source(PacketFormat::flightgear);
    QVERIFY(source);
    const Socket sender;
    // Five lines sent at once: a reader that fell behind takes the newest.
    for (int i = 0; i < 5; ++i)
        sender.send(testing::generic_line(with(0, QByteArray::number(20 + i))),
                    source->listening().port);
    std::vector<LiveSample> taken;
    while (source->counters().received < 5 && readable(source->descriptor()))
        for (Update& update : source->poll())
            taken.push_back(std::get<LiveSample>(update));
    QCOMPARE(source->counters().received, std::uint64_t(5));
    QCOMPARE(source->counters().accepted, std::uint64_t(5));
    QCOMPARE(source->counters().superseded + taken.size(), std::size_t(5));
    QCOMPARE(taken.back().flight.time_s, 24.0);
    QVERIFY(source->age(Clock::now()).has_value());
    QCOMPARE(source->rate_hz(taken.back().arrived), 5.0);
    QVERIFY(source->poll().empty()); // nothing left waiting
}

void LiveReadersTest::socket_drops_and_counts() {
    auto source = packet_source(PacketFormat::flightgear_native);
    QVERIFY(source);
    const Socket sender;
    testing::NativeFields nan_fields;
    nan_fields.agl_m = std::nanf("");
    testing::NativeFields v25;
    v25.version = 25;
    const unsigned port = source->listening().port;
    sender.send(QByteArray(4000, '\x18'), port); // longer than the receiver's buffer
    sender.send(testing::native_packet({}).chopped(8), port);
    sender.send(testing::native_packet(v25), port);
    sender.send(testing::native_packet(nan_fields), port);
    sender.send(testing::native_packet({}), port);
    std::optional<LiveSample> newest;
    while (source->counters().received < 5 && readable(source->descriptor()))
        if (std::optional<LiveSample> sample = source->take_newest())
            newest = sample;
    const Counters& c = source->counters();
    QCOMPARE(c.received, std::uint64_t(5));
    QCOMPARE(c.wrong_size, std::uint64_t(2));
    QCOMPARE(c.wrong_format, std::uint64_t(1));
    QCOMPARE(c.bad_values, std::uint64_t(1));
    QCOMPARE(c.accepted, std::uint64_t(1));
    QCOMPARE(c.dropped(), std::uint64_t(4));
    QVERIFY(newest);
    QCOMPARE(newest->flight.values.height_m, 1950.0);
}

void LiveReadersTest::socket_keeps_to_first_sender() {
    auto source = packet_source(PacketFormat::flightgear);
    QVERIFY(source);
    const Socket first("127.0.0.1");
    const Socket other("127.0.0.2");
    const unsigned port = source->listening().port;
    first.send(testing::generic_line(with(0, "1")), port);
    while (source->counters().received < 1 && readable(source->descriptor()))
        source->poll();
    other.send(testing::generic_line(with(0, "2")), port);
    first.send(testing::generic_line(with(0, "3")), port);
    std::optional<LiveSample> newest;
    while (source->counters().received < 3 && readable(source->descriptor()))
        if (std::optional<LiveSample> sample = source->take_newest())
            newest = sample;
    QCOMPARE(source->counters().other_sender, std::uint64_t(1));
    QCOMPARE(newest->flight.time_s, 3.0);
}

void LiveReadersTest::repeats_and_late_lines() {
    PacketChecks checks(PacketFormat::flightgear);
    Counters counters;
    const sockaddr_storage sender{};
    const auto take = [&](const char* time) {
        const QByteArray line = testing::generic_line(with(0, time));
        return checks.take(bytes_of(line), std::size_t(line.size()), 0, sender, counters)
            .has_value();
    };
    QVERIFY(take("5"));
    QVERIFY(!take("5")); // the same frame sent twice
    QVERIFY(!take("4.9"));
    QVERIFY(take("5.05"));
    QVERIFY(take("0.1")); // the simulator started again
    QCOMPARE(counters.repeated, std::uint64_t(1));
    QCOMPARE(counters.out_of_order, std::uint64_t(1));
    QCOMPARE(counters.dropped(), std::uint64_t(1));
}

void LiveReadersTest::csv_lines() {
    int pipe_ends[2];
    QCOMPARE(pipe2(pipe_ends, O_CLOEXEC), 0);
    CsvSource source(pipe_ends[0], true, "csv:-",
                     [](std::string_view text, CsvColumn) -> std::optional<double> {
                         double value = 0;
                         const auto [end, error] =
                             std::from_chars(text.data(), text.data() + text.size(), value);
                         if (error != std::errc() || end != text.data() + text.size())
                             return std::nullopt;
                         return value;
                     });
    const std::string text = "\xEF\xBB\xBF"
                             "Speed, time ,HEIGHT,angle\r\n"
                             "450,0,1200,45\r\n"
                             "\n"
                             "\"460\",1,1100,46\n"
                             "abc,2,1000,47\n"
                             "470,3,900\n"
                             "480,4,inf,48\n"
                             "490,5,800,49"; // its line end comes later
    QCOMPARE(write(pipe_ends[1], text.data(), text.size()), ssize_t(text.size()));
    std::vector<Update> updates;
    while (updates.size() < 5 && readable(source.descriptor()))
        for (Update& update : source.poll())
            updates.push_back(update);
    QCOMPARE(updates.size(), std::size_t(5));
    const LiveSample& first = std::get<LiveSample>(updates[0]);
    QCOMPARE(first.line, 2LL);
    QCOMPARE(first.flight.time_s, 0.0);
    QCOMPARE(first.flight.values.height_m, 1200.0);
    QCOMPARE(first.flight.values.angle_deg, 45.0);
    QCOMPARE(first.flight.values.speed_kmh, 450.0);
    QCOMPARE(first.flight.velocity, VelocityOrigin::given);
    QCOMPARE(std::get<LiveSample>(updates[1]).flight.values.speed_kmh, 460.0);
    QCOMPARE(std::get<LiveSample>(updates[1]).line, 4LL);
    const auto& not_number = std::get<LineRejection>(updates[2]);
    QCOMPARE(not_number.reason, LineRejection::Reason::not_number);
    QCOMPARE(QString::fromStdString(not_number.column), QStringLiteral("speed"));
    QCOMPARE(not_number.line, 5LL);
    QCOMPARE(std::get<LineRejection>(updates[3]).reason, LineRejection::Reason::field_count);
    QCOMPARE(std::get<LineRejection>(updates[4]).reason, LineRejection::Reason::not_finite);
    QVERIFY(!source.ended());
    close(pipe_ends[1]); // the last line ends with the input
    updates.clear();
    while (!source.ended() && readable(source.descriptor()))
        for (Update& update : source.poll())
            updates.push_back(update);
    QCOMPARE(updates.size(), std::size_t(1));
    QCOMPARE(std::get<LiveSample>(updates[0]).flight.values.height_m, 800.0);
    QCOMPARE(source.counters().accepted, std::uint64_t(3));
    QCOMPARE(source.counters().rejected_lines, std::uint64_t(3));
}

void LiveReadersTest::csv_header_refused() {
    for (const std::string header : {"time,height,angle\n", "time,height,angle,speed,wind\n",
                                     "time,height,height,speed\n", "1,1200,45,450\n"}) {
        int pipe_ends[2];
        QCOMPARE(pipe2(pipe_ends, O_CLOEXEC), 0);
        CsvSource source(pipe_ends[0], true, "csv:-",
                         [](std::string_view, CsvColumn) { return std::optional<double>(1); });
        const std::string text = header + "1,2,3,4\n";
        QCOMPARE(write(pipe_ends[1], text.data(), text.size()), ssize_t(text.size()));
        close(pipe_ends[1]);
        std::vector<Update> updates;
        while (!source.ended() && readable(source.descriptor()))
            for (Update& update : source.poll())
                updates.push_back(update);
        QCOMPARE(updates.size(), std::size_t(1));
        QCOMPARE(std::get<LineRejection>(updates[0]).reason, LineRejection::Reason::header);
    }
}

QTEST_GUILESS_MAIN(LiveReadersTest)
#include "test_live_readers.moc"
