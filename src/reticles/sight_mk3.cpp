/*
 * Draws nothing and leaves the state and the surface unchanged.
 */
#include "reticles/sight_mk3.h"

namespace stelovir {

void sight_mk3(const SightState&, Surface&) {}

} // namespace stelovir
