#include "live/flightgear_generic.h"

#include "live/plausibility.h"
#include "live/si_units.h"

#include <array>
#include <charconv>
#include <numbers>

namespace stelovir::live {

namespace {

constexpr std::size_t field_count = 13;
// Longer than any line the protocol makes, shorter than anything else.
constexpr std::size_t longest_line = 512;

bool read_number(std::string_view text, double& value) {
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end;
}

} // namespace

Reading read_flightgear_line(std::string_view datagram) {
    if (datagram.size() > longest_line || !datagram.ends_with('\n'))
        return Refusal::wrong_size;
    datagram.remove_suffix(1);
    if (datagram.ends_with('\r'))
        datagram.remove_suffix(1);

    std::array<std::string_view, field_count> fields;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t comma = datagram.find(',', start);
        if (count == field_count)
            return Refusal::wrong_format;
        fields[count++] = datagram.substr(start, comma - start);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (count != field_count || fields[0] != flightgear_format_tag)
        return Refusal::wrong_format;
    std::array<double, field_count> n{};
    for (std::size_t i = 1; i < field_count; ++i)
        if (!read_number(fields[i], n[i]))
            return Refusal::wrong_format;
    if (n[12] != 0 && n[12] != 1)
        return Refusal::wrong_format;

    const double degree = std::numbers::pi / 180;
    Telemetry t;
    t.source_time_s = n[1];
    t.height_m = n[2] * foot_m;
    t.position = {
        .latitude_rad = n[4] * degree, .longitude_rad = n[5] * degree, .altitude_m = n[3] * foot_m};
    t.velocity = {.north = n[6] * foot_m, .east = n[7] * foot_m, .down = n[8] * foot_m};
    t.vertical_speed_mps = n[9] * foot_m;
    t.ground_speed_mps = n[10] * knot_mps;
    if (n[11] != 0)
        t.true_airspeed_mps = n[11] * knot_mps;
    t.paused = n[12] == 1;
    return checked_plausible(t);
}

} // namespace stelovir::live
