/*
 * Leaves the surface it is given untouched.
 */
#include "targets/trg_t34.h"

namespace stelovir {

void trg_t34(const SightState&, const ControlView&, Surface&) {}

} // namespace stelovir
