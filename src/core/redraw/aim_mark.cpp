#include "redraw/aim_mark.h"

namespace stelovir {

void aim_mark(const SightState& state, Surface& bomb_sight, double R) {
    const double X = state.center_x;
    const double Y = state.center_y;
    const double o = state.sight_offset;
    const auto f = [](double v) { return static_cast<float>(v); };
    bomb_sight.Line(f(X - R / 4), f(Y + o), f(X + R / 4), f(Y + o));
    bomb_sight.Line(f(X - R / 4), f(Y + o), f(X - R / 4 - R / 9), f(Y + o - R / 9));
    bomb_sight.Line(f(X - R / 4), f(Y + o), f(X - R / 4 - R / 9), f(Y + o + R / 9));
    bomb_sight.Line(f(X + R / 4), f(Y + o), f(X + R / 4 + R / 9), f(Y + o - R / 9));
    bomb_sight.Line(f(X + R / 4), f(Y + o), f(X + R / 4 + R / 9), f(Y + o + R / 9));
}

} // namespace stelovir
