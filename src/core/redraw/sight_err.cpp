#include "redraw/sight_err.h"

#include "sight/release_solution.h"

namespace stelovir {

namespace {

void blue_line(Surface& bomb_sight, double x1, double y1, double x2, double y2) {
    bomb_sight.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                    static_cast<float>(y2), colours::blue);
}

} // namespace

void sight_err(SightState& state, Surface& bomb_sight, double eh, double ea, float ev) {
    const double X = state.center_x;
    const double Y = state.center_y;
    const double S = state.sight_scale;

    if (solve_band_mark(state, band_plus_inputs(state, eh, ea, ev))) {
        const double o = state.sight_offset;
        blue_line(bomb_sight, X - S / 4, Y + o, X + S / 4, Y + o);
        blue_line(bomb_sight, X - S / 3, Y + o, X - S / 3 - S / 4, Y + o);
        blue_line(bomb_sight, X - S / 3 - S / 8, Y + o + S / 8, X - S / 3 - S / 8, Y + o - S / 8);
        blue_line(bomb_sight, X + S / 3, Y + o, X + S / 3 + S / 4, Y + o);
        blue_line(bomb_sight, X + S / 3 + S / 8, Y + o + S / 8, X + S / 3 + S / 8, Y + o - S / 8);
    }
    if (solve_band_mark(state, band_minus_inputs(state, eh, ea, ev))) {
        const double o = state.sight_offset;
        blue_line(bomb_sight, X - S / 4, Y + o, X + S / 4, Y + o);
        blue_line(bomb_sight, X - S / 3, Y + o, X - S / 3 - S / 4, Y + o);
        blue_line(bomb_sight, X + S / 3, Y + o, X + S / 3 + S / 4, Y + o);
    }
}

} // namespace stelovir
