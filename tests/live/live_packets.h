#pragma once

// Packets of each format made in the tests, from the formats' own layouts,
// and the packet logs tools/flightgear records (packet_log.py).
#include <QByteArray>
#include <QFile>
#include <QString>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace stelovir::testing {

inline std::span<const std::byte> bytes_of(const QByteArray& data) {
    return {reinterpret_cast<const std::byte*>(data.constData()),
            static_cast<std::size_t>(data.size())};
}

// A line of the stelovir.xml protocol from its 12 numbers after the tag.
inline QByteArray generic_line(const std::array<QByteArray, 12>& fields) {
    QByteArray line = "stelovir-1";
    for (const QByteArray& field : fields)
        line += ',' + field;
    return line + '\n';
}

// FGNetFDM version 24 with the fields the sight reads; the rest zero.
struct NativeFields {
    std::uint32_t version = 24;
    double longitude_rad = -0.39, latitude_rad = 1.11, altitude_m = 2000;
    float agl_m = 1950;
    float climb_rate_fps = -290, v_north_fps = -385, v_east_fps = -140, v_down_fps = 290;
    std::uint32_t engines = 1, tanks = 1, wheels = 3;
};

inline void put_big(QByteArray& packet, int at, std::uint64_t value, int size) {
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        packet[at + i] = static_cast<char>(value & 0xff);
}

inline QByteArray native_packet(const NativeFields& f) {
    QByteArray p(408, '\0');
    put_big(p, 0, f.version, 4);
    put_big(p, 8, std::bit_cast<std::uint64_t>(f.longitude_rad), 8);
    put_big(p, 16, std::bit_cast<std::uint64_t>(f.latitude_rad), 8);
    put_big(p, 24, std::bit_cast<std::uint64_t>(f.altitude_m), 8);
    put_big(p, 32, std::bit_cast<std::uint32_t>(f.agl_m), 4);
    put_big(p, 72, std::bit_cast<std::uint32_t>(f.climb_rate_fps), 4);
    put_big(p, 76, std::bit_cast<std::uint32_t>(f.v_north_fps), 4);
    put_big(p, 80, std::bit_cast<std::uint32_t>(f.v_east_fps), 4);
    put_big(p, 84, std::bit_cast<std::uint32_t>(f.v_down_fps), 4);
    put_big(p, 120, f.engines, 4);
    put_big(p, 284, f.tanks, 4);
    put_big(p, 304, f.wheels, 4);
    return p;
}

// One row of X-Plane's DATA output: its index and eight values, least
// significant byte first.
inline QByteArray xplane_row(std::int32_t index, const std::array<float, 8>& values) {
    QByteArray row(36, '\0');
    std::uint32_t word = static_cast<std::uint32_t>(index);
    for (int b = 0; b < 4; ++b)
        row[b] = static_cast<char>((word >> (8 * b)) & 0xff);
    for (int i = 0; i < 8; ++i) {
        word = std::bit_cast<std::uint32_t>(values[i]);
        for (int b = 0; b < 4; ++b)
            row[4 + 4 * i + b] = static_cast<char>((word >> (8 * b)) & 0xff);
    }
    return row;
}

inline QByteArray xplane_packet(const std::vector<QByteArray>& rows) {
    QByteArray packet = "DATA*";
    for (const QByteArray& row : rows)
        packet += row;
    return packet;
}

// The rows a dive at 45 degrees, 450 km/h, 1950 m above ground gives.
inline QByteArray xplane_position_row(float agl_ft = 6397.6f) {
    return xplane_row(20, {63.98f, -22.61f, 6561.7f, agl_ft, 0, 6561.7f, 63, -23});
}
inline QByteArray xplane_local_row(float east = -30.1f, float up = -88.4f, float south = 82.7f) {
    return xplane_row(21, {1000, 2000, 3000, east, up, south, 0, 0});
}

// A recorded packet log: the format and each datagram with its arrival.
struct PacketLog {
    std::string format;
    std::vector<std::pair<double, QByteArray>> packets;
};

inline PacketLog read_packet_log(const QString& path) {
    QFile file(path);
    PacketLog log;
    if (!file.open(QIODevice::ReadOnly))
        return log;
    const QByteArray blob = file.readAll();
    const qsizetype end = blob.indexOf('\n');
    const QByteArray magic = "stelovir packets 1 ";
    if (end < 0 || !blob.startsWith(magic))
        return log;
    log.format = blob.mid(magic.size(), end - magic.size()).toStdString();
    for (qsizetype at = end + 1; at + 12 <= blob.size();) {
        double arrival = 0;
        std::uint32_t length = 0;
        std::memcpy(&arrival, blob.constData() + at, 8); // little-endian, as this machine
        std::memcpy(&length, blob.constData() + at + 8, 4);
        at += 12;
        log.packets.emplace_back(arrival, blob.mid(at, length));
        at += length;
    }
    return log;
}

} // namespace stelovir::testing
