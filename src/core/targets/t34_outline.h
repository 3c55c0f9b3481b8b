#pragma once

#include "targets/outline_segment.h"

#include <array>

namespace stelovir {

// The tank seen from above, in drawing order: the two track sides, the hull,
// the gun barrel and mantlet, the turret. The middle of the hull is the origin;
// the gun points along +y.
extern const std::array<OutlineSegment, 58> t34_outline;

} // namespace stelovir
