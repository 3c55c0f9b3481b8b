#pragma once

#include "sight/sight_state.h"
#include "surface/surface.h"

namespace stelovir {

// A round target area 10 m across at the impact point: a red ellipse on the
// aim mark, foreshortened by the sight line. Needs the solution of this redraw.
void trg_circle(const SightState& state, Surface& bomb_sight);

} // namespace stelovir
