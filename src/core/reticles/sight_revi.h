#pragma once

#include "sight/sight_state.h"
#include "surface/surface.h"

namespace stelovir {

// The Revi reticle: a ring of radius S, a cross of four ticked arms. Stores
// the tick spacing S/3 and half tick S/14 in revi_unit and revi_tick.
void Sight_revi(SightState& state, Surface& bomb_sight);

} // namespace stelovir
