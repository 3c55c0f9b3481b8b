#pragma once

#include "sight/control_view.h"
#include "sight/sight_state.h"
#include "surface/surface.h"
#include "targets/outline_segment.h"

#include <span>

namespace stelovir {

// Projects a target outline, segment by segment (metres on the ground), into
// the picture as the pilot sees the ground at release and draws it in red. A
// target speed in Text7 moves the figure to where a moving target must stand
// and marks that point with a bright-green dot before each segment. What the
// segments share (the sight line to the impact point, the shift for the
// target speed) is worked out once. Needs the solution of this redraw.
void print_marker(std::span<const OutlineSegment> outline, const SightState& state,
                  const ControlView& controls, Surface& bomb_sight);

} // namespace stelovir
