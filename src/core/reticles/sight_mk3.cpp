#include "reticles/sight_mk3.h"

#include "sight/constants.h"
#include "surface/in_millimetres.h"

#include <cmath>

namespace stelovir {

void sight_mk3(const SightState& state, Surface& bomb_sight) {
    const double X = state.center_x;
    const double Y = state.center_y;
    const double S = state.sight_scale;
    const double cos45 = std::cos(single_pi / 4);
    const double sin45 = std::sin(single_pi / 4);

    // A filled target of the previous redraw may have left the fill on.
    bomb_sight.FillStyle(fill_transparent);

    mm::circle(bomb_sight, X, Y, S);
    mm::circle(bomb_sight, X, Y, 1.5 * S);
    // The outer ring, open below the centre between 4.1 and 5.32 rad.
    mm::arc(bomb_sight, X, Y, 2 * S, 5.32f, 4.1f);

    // Eight spokes from 0.4 S to 2.5 S, each drawn outwards.
    mm::line(bomb_sight, X, Y - 0.4 * S, X, Y - 2.5 * S);
    mm::line(bomb_sight, X, Y + 0.4 * S, X, Y + 2.5 * S);
    mm::line(bomb_sight, X - 0.4 * S, Y, X - 2.5 * S, Y);
    mm::line(bomb_sight, X + 0.4 * S, Y, X + 2.5 * S, Y);
    mm::line(bomb_sight, X - 0.4 * S * cos45, Y - 0.4 * S * sin45, X - 2.5 * S * cos45,
             Y - 2.5 * S * sin45);
    mm::line(bomb_sight, X + 0.4 * S * cos45, Y - 0.4 * S * sin45, X + 2.5 * S * cos45,
             Y - 2.5 * S * sin45);
    mm::line(bomb_sight, X + 0.4 * S * cos45, Y + 0.4 * S * sin45, X + 2.5 * S * cos45,
             Y + 2.5 * S * sin45);
    mm::line(bomb_sight, X - 0.4 * S * cos45, Y + 0.4 * S * sin45, X - 2.5 * S * cos45,
             Y + 2.5 * S * sin45);
}

} // namespace stelovir
