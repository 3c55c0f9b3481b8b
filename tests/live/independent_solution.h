#pragma once

// The drag-free release problem solved the textbook way, apart from the
// program's code, for checking the live sight's numbers: a bomb leaves at
// height h (m) with speed v (km/h) along a path a (deg) below the horizon.
#include <cmath>
#include <numbers>
#include <optional>

namespace stelovir::testing {

struct IndependentSolution {
    double fall_time_s = 0;
    double ground_range_m = 0;
    double lead_angle_deg = 0;
    double sight_offset_mm = 0; // at the start-up scale: 400 mm per unit of tangent
};

inline IndependentSolution solve_drag_free(double h, double a_deg, double v_kmh) {
    constexpr double g = 9.81;
    const double a = a_deg * std::numbers::pi / 180;
    const double v = v_kmh / 3.6;
    const double down = v * std::sin(a);
    // h = down t + g t^2 / 2
    const double t = (-down + std::sqrt(down * down + 2 * g * h)) / g;
    const double range = v * std::cos(a) * t;
    const double lead = 90 - a_deg - std::atan(range / h) * 180 / std::numbers::pi;
    return {t, range, lead, 400 * std::tan(lead * std::numbers::pi / 180)};
}

} // namespace stelovir::testing
