/*
 * Leaves the surface it is given untouched.
 */
#include "targets/trg_circle.h"

namespace stelovir {

void trg_circle(const SightState&, Surface&) {}

} // namespace stelovir
