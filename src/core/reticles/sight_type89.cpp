#include "reticles/sight_type89.h"

#include "surface/in_millimetres.h"

namespace stelovir {

void sight_type89(const SightState& state, Surface& bomb_sight) {
    const double X = state.center_x;
    const double Y = state.center_y;
    const double S = state.sight_scale;

    // A filled target of the previous redraw may have left the fill on.
    bomb_sight.FillStyle(fill_transparent);

    mm::circle(bomb_sight, X, Y, 1.02 * S);
    mm::circle(bomb_sight, X, Y, 1.55 * S);
    mm::circle(bomb_sight, X, Y, 2.06 * S);

    // Four arms from 0.4 S to 2.5 S, each drawn outwards.
    mm::line(bomb_sight, X, Y - 0.4 * S, X, Y - 2.5 * S);
    mm::line(bomb_sight, X, Y + 0.4 * S, X, Y + 2.5 * S);
    mm::line(bomb_sight, X - 0.4 * S, Y, X - 2.5 * S, Y);
    mm::line(bomb_sight, X + 0.4 * S, Y, X + 2.5 * S, Y);
}

} // namespace stelovir
