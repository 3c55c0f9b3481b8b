/*
 * Draws nothing and leaves the state and the surface unchanged.
 */
#include "reticles/sight_mk8.h"

namespace stelovir {

void sight_mk8(const SightState&, Surface&) {}

} // namespace stelovir
