#pragma once

#include "sight/sight_state.h"
#include "surface/surface.h"

namespace stelovir {

// The Mk III reticle: two rings, an outer ring open at the bottom, eight spokes.
void sight_mk3(const SightState& state, Surface& bomb_sight);

} // namespace stelovir
