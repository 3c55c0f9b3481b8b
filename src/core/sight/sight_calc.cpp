#include "sight/sight_calc.h"

#include "sight/constants.h"

#include <cmath>

namespace stelovir {

namespace {
// Twice the gravitational acceleration and the acceleration itself, as the
// single-precision numbers the solution has always used.
constexpr double two_g = static_cast<double>(19.62f);
constexpr double g = static_cast<double>(9.81f);
// Millimetres of picture per sight-scale unit and unit of tangent.
constexpr int picture_scale = 20;
} // namespace

void Sight_calc(SightState& state, double h, double a, double v) {
    const double w = (v / 3.6) * std::sin(a);
    state.fall_time = ((-v / 3.6) * std::sin(a) + std::sqrt(w * w + two_g * h)) / g;
    state.ground_range = ((state.fall_time * v) / 3.6) * std::cos(a);
    state.lead_angle = (single_half_pi - a) - std::atan(state.ground_range / h);
    state.sight_offset =
        static_cast<float>((picture_scale * state.sight_scale) * std::tan(state.lead_angle));
}

} // namespace stelovir
