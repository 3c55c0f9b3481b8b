#pragma once

#include "sight/sight_state.h"
#include "surface/surface.h"

namespace stelovir {

// The Mk VIII reticle: a filled centre dot and a ring broken by six gaps.
void sight_mk8(const SightState& state, Surface& bomb_sight);

} // namespace stelovir
