#pragma once

#include "targets/outline_segment.h"

#include <array>

namespace stelovir {

// The carrier seen from above, in drawing order: the deck's aft edge, the
// stern tip, the forward edge, the bow tip, then the deck's side edges. The
// midship point is the origin; the bow points along +y.
extern const std::array<OutlineSegment, 47> akagi_outline;

} // namespace stelovir
