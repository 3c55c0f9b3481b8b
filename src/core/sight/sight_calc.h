#pragma once

#include "sight/sight_state.h"

namespace stelovir {

// Solves the drag-free release problem for height h (m), dive angle a (rad)
// and speed v (km/h) at the state's sight scale, and writes fall_time,
// ground_range, lead_angle and sight_offset. Checks nothing: a height of zero
// or less gives a solution that is not finite.
void Sight_calc(SightState& state, double h, double a, double v);

} // namespace stelovir
