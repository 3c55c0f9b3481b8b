#pragma once

#include "sight/sight_state.h"
#include "surface/surface.h"

namespace stelovir {

// The Type 89 reticle: three rings and a cross of four arms open at the centre.
void sight_type89(const SightState& state, Surface& bomb_sight);

} // namespace stelovir
