#include "targets/trg_t34.h"

#include "targets/print_marker.h"
#include "targets/t34_outline.h"

namespace stelovir {

void trg_t34(const SightState& state, const ControlView& controls, Surface& bomb_sight) {
    print_marker(t34_outline, state, controls, bomb_sight);
}

} // namespace stelovir
