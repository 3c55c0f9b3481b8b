#include "redraw/sight_err.h"

#include "sight/release_solution.h"
#include "surface/in_millimetres.h"

namespace stelovir {

void sight_err(SightState& state, Surface& bomb_sight, double eh, double ea, float ev) {
    const double X = state.center_x;
    const double Y = state.center_y;
    const double S = state.sight_scale;
    constexpr Colour band = colours::blue;

    if (solve_band_mark(state, band_plus_inputs(state, eh, ea, ev))) {
        const double o = state.sight_offset;
        mm::line(bomb_sight, X - S / 4, Y + o, X + S / 4, Y + o, band);
        mm::line(bomb_sight, X - S / 3, Y + o, X - S / 3 - S / 4, Y + o, band);
        mm::line(bomb_sight, X - S / 3 - S / 8, Y + o + S / 8, X - S / 3 - S / 8, Y + o - S / 8,
                 band);
        mm::line(bomb_sight, X + S / 3, Y + o, X + S / 3 + S / 4, Y + o, band);
        mm::line(bomb_sight, X + S / 3 + S / 8, Y + o + S / 8, X + S / 3 + S / 8, Y + o - S / 8,
                 band);
    }
    if (solve_band_mark(state, band_minus_inputs(state, eh, ea, ev))) {
        const double o = state.sight_offset;
        mm::line(bomb_sight, X - S / 4, Y + o, X + S / 4, Y + o, band);
        mm::line(bomb_sight, X - S / 3, Y + o, X - S / 3 - S / 4, Y + o, band);
        mm::line(bomb_sight, X + S / 3, Y + o, X + S / 3 + S / 4, Y + o, band);
    }
}

} // namespace stelovir
