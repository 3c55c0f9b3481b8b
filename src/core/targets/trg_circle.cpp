#include "targets/trg_circle.h"

#include "sight/constants.h"
#include "surface/in_millimetres.h"

#include <cmath>

namespace stelovir {

void trg_circle(const SightState& state, Surface& bomb_sight) {
    const double X = state.center_x;
    const double Y = state.center_y;
    const double S = state.sight_scale;
    const double H = state.drop_height;
    const double R = state.ground_range;
    const double F = state.sight_offset;

    // A 10 m wide area at the impact point, seen from the slant range Ds, and
    // foreshortened by the sine of the sight line's angle to the ground.
    const double Ds = std::sqrt(H * H + R * R);
    const double W = 10 * 10 * (S * 2) / Ds;
    const float e = static_cast<float>(std::sin(single_half_pi - std::atan(R / H)));

    bomb_sight.FillColor(colours::red);
    bomb_sight.FillStyle(fill_solid);
    mm::ellipse(bomb_sight, X, Y + F, W / 2, e);
}

} // namespace stelovir
