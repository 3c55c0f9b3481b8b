#pragma once

#include "sight/sight_state.h"
#include "surface/surface.h"

namespace stelovir {

// The aim mark: a bar of length R/2 with a fork at each end, sight_offset
// below the reticle centre.
void aim_mark(const SightState& state, Surface& bomb_sight, double R);

} // namespace stelovir
