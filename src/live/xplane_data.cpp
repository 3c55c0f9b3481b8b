#include "live/xplane_data.h"

#include "live/plausibility.h"
#include "live/si_units.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <optional>

namespace stelovir::live {

namespace {

constexpr std::size_t header_size = 5;
constexpr std::size_t record_size = 36;
// X-Plane's Data Output screen has fewer rows than this.
constexpr std::size_t most_records = 200;
constexpr float unused = -999.0f;

using Row = std::array<float, 8>;

// The least significant byte first.
std::uint32_t little_u32(const std::byte* at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::to_integer<std::uint32_t>(at[i]);
    return value;
}

// A column's value; nothing for one X-Plane marks unused.
std::optional<double> column(const Row& row, std::size_t i) {
    if (row[i] == unused)
        return std::nullopt;
    return static_cast<double>(row[i]);
}

} // namespace

Reading read_xplane_data(std::span<const std::byte> datagram) {
    if (datagram.size() < header_size + record_size ||
        (datagram.size() - header_size) % record_size != 0 ||
        (datagram.size() - header_size) / record_size > most_records)
        return Refusal::wrong_size;
    if (std::memcmp(datagram.data(), "DATA", 4) != 0)
        return Refusal::wrong_format;

    std::optional<Row> speeds, mach_vvi, paths, position, local;
    for (std::size_t at = header_size; at < datagram.size(); at += record_size) {
        const std::uint32_t index = little_u32(datagram.data() + at);
        Row row;
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = std::bit_cast<float>(little_u32(datagram.data() + at + 4 + 4 * i));
        std::optional<Row>* slot = index == xplane_speeds     ? &speeds
                                   : index == xplane_mach_vvi ? &mach_vvi
                                   : index == xplane_paths    ? &paths
                                   : index == xplane_position ? &position
                                   : index == xplane_local    ? &local
                                                              : nullptr;
        if (slot == nullptr)
            continue; // a row the sight does not read
        if (*slot)
            return Refusal::wrong_format; // one row twice
        *slot = row;
    }
    if (!position || !local)
        return Refusal::incomplete;
    const std::optional<double> latitude = column(*position, 0);
    const std::optional<double> longitude = column(*position, 1);
    const std::optional<double> altitude_ft = column(*position, 2);
    const std::optional<double> height_ft = column(*position, 3);
    const std::optional<double> east = column(*local, 3);
    const std::optional<double> up = column(*local, 4);
    const std::optional<double> south = column(*local, 5);
    if (!latitude || !longitude || !altitude_ft || !height_ft || !east || !up || !south)
        return Refusal::incomplete;

    const double degree = std::numbers::pi / 180;
    Telemetry t;
    t.height_m = *height_ft * foot_m;
    t.position = {.latitude_rad = *latitude * degree,
                  .longitude_rad = *longitude * degree,
                  .altitude_m = *altitude_ft * foot_m};
    t.velocity = {.north = -*south, .east = *east, .down = -*up};
    if (speeds) {
        if (const std::optional<double> ktas = column(*speeds, 2))
            t.true_airspeed_mps = *ktas * knot_mps;
        if (const std::optional<double> ktgs = column(*speeds, 3))
            t.ground_speed_mps = *ktgs * knot_mps;
    }
    if (mach_vvi)
        if (const std::optional<double> fpm = column(*mach_vvi, 2))
            t.vertical_speed_mps = *fpm * foot_m / 60;
    if (paths)
        if (const std::optional<double> vpath = column(*paths, 3))
            t.path_angle_deg = -*vpath; // X-Plane's is positive climbing
    return checked_plausible(t);
}

} // namespace stelovir::live
