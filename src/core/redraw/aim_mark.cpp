#include "redraw/aim_mark.h"

#include "surface/in_millimetres.h"

namespace stelovir {

void aim_mark(const SightState& state, Surface& bomb_sight, double R) {
    const double X = state.center_x;
    const double Y = state.center_y;
    const double o = state.sight_offset;
    mm::line(bomb_sight, X - R / 4, Y + o, X + R / 4, Y + o);
    mm::line(bomb_sight, X - R / 4, Y + o, X - R / 4 - R / 9, Y + o - R / 9);
    mm::line(bomb_sight, X - R / 4, Y + o, X - R / 4 - R / 9, Y + o + R / 9);
    mm::line(bomb_sight, X + R / 4, Y + o, X + R / 4 + R / 9, Y + o - R / 9);
    mm::line(bomb_sight, X + R / 4, Y + o, X + R / 4 + R / 9, Y + o + R / 9);
}

} // namespace stelovir
