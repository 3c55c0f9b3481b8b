#include "targets/trg_avianosec_akagi.h"

namespace stelovir {

void trg_avianosec_AKAGI(const SightState&, const ControlView&, Surface&) {}

} // namespace stelovir
