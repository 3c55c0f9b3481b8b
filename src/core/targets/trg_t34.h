#pragma once

#include "sight/control_view.h"
#include "sight/sight_state.h"
#include "surface/surface.h"

namespace stelovir {

// The plan outline of a tank, gun pointing away from the aircraft.
void trg_t34(const SightState& state, const ControlView& controls, Surface& bomb_sight);

} // namespace stelovir
