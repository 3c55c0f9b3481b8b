/*
 * Draws nothing and leaves the state and the surface unchanged.
 */
#include "reticles/sight_type89.h"

namespace stelovir {

void sight_type89(const SightState&, Surface&) {}

} // namespace stelovir
