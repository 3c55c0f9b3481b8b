#pragma once

#include "sight/control_view.h"
#include "sight/sight_state.h"
#include "surface/surface.h"

namespace stelovir {

// The plan outline of an aircraft carrier, bow pointing away from the aircraft.
void trg_avianosec_AKAGI(const SightState& state, const ControlView& controls, Surface& bomb_sight);

} // namespace stelovir
