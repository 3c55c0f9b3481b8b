#include "targets/trg_avianosec_akagi.h"

#include "targets/akagi_outline.h"
#include "targets/print_marker.h"

namespace stelovir {

void trg_avianosec_AKAGI(const SightState& state, const ControlView& controls,
                         Surface& bomb_sight) {
    // Every segment sees the same state and target speed: work those out once.
    const MarkerProjection projection = marker_projection(state, controls);
    for (const OutlineSegment& s : akagi_outline)
        print_marker(projection, bomb_sight, s.x1, s.y1, s.x2, s.y2);
}

} // namespace stelovir
