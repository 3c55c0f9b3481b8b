#pragma once

namespace stelovir {

// One straight segment of a target outline on the ground, in metres: x across
// the ground track (positive to the right), y along it (positive away from the
// aircraft), origin at the target's reference point.
struct OutlineSegment {
    double x1;
    double y1;
    double x2;
    double y2;
};

} // namespace stelovir
