#include "live/plausibility.h"

#include <cmath>
#include <numbers>

namespace stelovir::live {

namespace {

constexpr double lowest_m = -1000;
constexpr double highest_m = 100000;
constexpr double fastest_mps = 2000;

bool within(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high;
}

bool speed_ok(const std::optional<double>& value, double low) {
    return !value || within(*value, low, fastest_mps);
}

} // namespace

Reading checked_plausible(Telemetry t) {
    const GeodeticPosition& p = t.position;
    const NedVelocity& v = t.velocity;
    const double pi = std::numbers::pi;
    const bool ok =
        (!t.source_time_s || within(*t.source_time_s, -1e9, 1e9)) &&
        within(t.height_m, lowest_m, highest_m) && within(p.latitude_rad, -pi / 2, pi / 2) &&
        within(p.longitude_rad, -2 * pi, 2 * pi) && within(p.altitude_m, lowest_m, highest_m) &&
        // Each component, since a three-way hypot may pass a NaN beside
        // zeros as 0.
        std::isfinite(v.north) && std::isfinite(v.east) && std::isfinite(v.down) &&
        within(std::hypot(v.north, v.east, v.down), 0, fastest_mps) &&
        speed_ok(t.true_airspeed_mps, 0) && speed_ok(t.vertical_speed_mps, -fastest_mps) &&
        speed_ok(t.ground_speed_mps, 0) &&
        (!t.path_angle_deg || within(*t.path_angle_deg, -90, 90));
    if (!ok)
        return Refusal::bad_value;
    return t;
}

} // namespace stelovir::live
