#pragma once

#include "sight/control_view.h"
#include "sight/sight_state.h"
#include "surface/surface.h"

namespace stelovir {

// Projects one ground segment (metres) into the picture as the pilot sees the
// ground at release and draws it in red. A target speed in Text7 moves the
// figure to where a moving target must stand and marks that point with a
// bright-green dot before the segment. Needs the solution of this redraw.
void print_marker(const SightState& state, const ControlView& controls, Surface& bomb_sight,
                  double x1, double y1, double x2, double y2);

// What every segment of one outline shares: the reticle centre, the scale, the
// sight line to the impact point and the shift for the target speed. An
// outline works it out once and hands it to each of its segments.
struct MarkerProjection {
    double X, Y, S, K, H, R, A0, V;
    float M;
};

MarkerProjection marker_projection(const SightState& state, const ControlView& controls);

// print_marker with the shared part already worked out; draws the same.
void print_marker(const MarkerProjection& projection, Surface& bomb_sight, double x1, double y1,
                  double x2, double y2);

} // namespace stelovir
