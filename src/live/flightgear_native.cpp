#include "live/flightgear_native.h"

#include "live/plausibility.h"
#include "live/si_units.h"

#include <bit>
#include <cstdint>

namespace stelovir::live {

namespace {

// Offsets of the fields read, in bytes.
constexpr std::size_t version_at = 0;
constexpr std::size_t longitude_at = 8;   // double, rad
constexpr std::size_t latitude_at = 16;   // double, rad
constexpr std::size_t altitude_at = 24;   // double, m
constexpr std::size_t agl_at = 32;        // float, m
constexpr std::size_t climb_rate_at = 72; // float, ft/s
constexpr std::size_t v_north_at = 76;    // float, ft/s; east and down follow
constexpr std::size_t num_engines_at = 120;
constexpr std::size_t num_tanks_at = 284;
constexpr std::size_t num_wheels_at = 304;

// Network byte order: the most significant byte first.
template <typename Unsigned> Unsigned big_endian(std::span<const std::byte> p, std::size_t at) {
    Unsigned value = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
        value = static_cast<Unsigned>(value << 8) | std::to_integer<Unsigned>(p[at + i]);
    return value;
}

std::uint32_t u32(std::span<const std::byte> p, std::size_t at) {
    return big_endian<std::uint32_t>(p, at);
}

std::uint64_t u64(std::span<const std::byte> p, std::size_t at) {
    return big_endian<std::uint64_t>(p, at);
}

double f32(std::span<const std::byte> p, std::size_t at) {
    return static_cast<double>(std::bit_cast<float>(u32(p, at)));
}

double f64(std::span<const std::byte> p, std::size_t at) {
    return std::bit_cast<double>(u64(p, at));
}

} // namespace

Reading read_native_fdm(std::span<const std::byte> packet) {
    if (packet.size() != native_fdm_size)
        return Refusal::wrong_size;
    // The counts of engines, tanks and wheels stay within the packet's
    // arrays: another layout would break them.
    if (u32(packet, version_at) != native_fdm_version || u32(packet, num_engines_at) > 4 ||
        u32(packet, num_tanks_at) > 4 || u32(packet, num_wheels_at) > 3)
        return Refusal::wrong_format;
    Telemetry t;
    t.height_m = f32(packet, agl_at);
    t.position = {.latitude_rad = f64(packet, latitude_at),
                  .longitude_rad = f64(packet, longitude_at),
                  .altitude_m = f64(packet, altitude_at)};
    t.velocity = {.north = f32(packet, v_north_at) * foot_m,
                  .east = f32(packet, v_north_at + 4) * foot_m,
                  .down = f32(packet, v_north_at + 8) * foot_m};
    t.vertical_speed_mps = f32(packet, climb_rate_at) * foot_m;
    return checked_plausible(t);
}

} // namespace stelovir::live
