#pragma once

#include "sight/sight_state.h"
#include "surface/surface.h"

namespace stelovir {

// The error band: solves twice with the inputs shifted by the height error eh
// (m), the dive-angle error ea (rad) and the speed error ev (km/h), and draws a
// blue plus mark for the first solution and a blue minus mark for the second.
// A shifted height of zero or less has no solution; its mark is left out.
// Leaves the second solution in the state.
void sight_err(SightState& state, Surface& bomb_sight, double eh, double ea, float ev);

} // namespace stelovir
