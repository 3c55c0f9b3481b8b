/*
 * Draws nothing and leaves the state and the surface unchanged.
 */
#include "reticles/sight_revi.h"

namespace stelovir {

void Sight_revi(SightState&, Surface&) {}

} // namespace stelovir
