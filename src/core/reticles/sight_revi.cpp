#include "reticles/sight_revi.h"

#include "surface/in_millimetres.h"

namespace stelovir {

void Sight_revi(SightState& state, Surface& bomb_sight) {
    const double X = state.center_x;
    const double Y = state.center_y;
    const double S = state.sight_scale;

    // A filled target of the previous redraw may have left the fill on.
    bomb_sight.FillStyle(fill_transparent);
    mm::circle(bomb_sight, X, Y, S);

    state.revi_unit = S / 3;
    state.revi_tick = S / 14;
    const double U = state.revi_unit;
    const double T = state.revi_tick;

    // The arms; the lower one starts at the centre and is one unit shorter.
    mm::line(bomb_sight, X, Y - 0.16 * S, X, Y - 7 * U + U / 2);
    mm::line(bomb_sight, X, Y, X, Y + 6 * U - U / 2);
    mm::line(bomb_sight, X - 0.16 * S, Y, X - 7 * U + U / 2, Y);
    mm::line(bomb_sight, X + 0.16 * S, Y, X + 7 * U - U / 2, Y);

    // Ticks on the vertical arms, left to right; none where the ring crosses.
    mm::line(bomb_sight, X - T, Y - S - 3 * U, X + T, Y - S - 3 * U);
    mm::line(bomb_sight, X - T, Y - S - 2 * U, X + T, Y - S - 2 * U);
    mm::line(bomb_sight, X - T, Y - S - U, X + T, Y - S - U);
    mm::line(bomb_sight, X - T, Y - 2 * U, X + T, Y - 2 * U);
    mm::line(bomb_sight, X - T, Y - U, X + T, Y - U);
    mm::line(bomb_sight, X - T, Y + S + 2 * U, X + T, Y + S + 2 * U);
    mm::line(bomb_sight, X - T, Y + S + U, X + T, Y + S + U);
    mm::line(bomb_sight, X - T, Y + 2 * U, X + T, Y + 2 * U);
    mm::line(bomb_sight, X - T, Y + U, X + T, Y + U);

    // Ticks on the horizontal arms, lower end to upper end.
    mm::line(bomb_sight, X - S - 3 * U, Y + T, X - S - 3 * U, Y - T);
    mm::line(bomb_sight, X - S - 2 * U, Y + T, X - S - 2 * U, Y - T);
    mm::line(bomb_sight, X - S - U, Y + T, X - S - U, Y - T);
    mm::line(bomb_sight, X - 2 * U, Y + T, X - 2 * U, Y - T);
    mm::line(bomb_sight, X - U, Y + T, X - U, Y - T);
    mm::line(bomb_sight, X + S + 3 * U, Y + T, X + S + 3 * U, Y - T);
    mm::line(bomb_sight, X + S + 2 * U, Y + T, X + S + 2 * U, Y - T);
    mm::line(bomb_sight, X + S + U, Y + T, X + S + U, Y - T);
    mm::line(bomb_sight, X + 2 * U, Y + T, X + 2 * U, Y - T);
    mm::line(bomb_sight, X + U, Y + T, X + U, Y - T);
}

} // namespace stelovir
