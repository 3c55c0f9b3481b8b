#include "targets/trg_avianosec_akagi.h"

#include "targets/akagi_outline.h"
#include "targets/print_marker.h"

namespace stelovir {

void trg_avianosec_AKAGI(const SightState& state, const ControlView& controls,
                         Surface& bomb_sight) {
    print_marker(akagi_outline, state, controls, bomb_sight);
}

} // namespace stelovir
