#pragma once

#include "surface/surface.h"

namespace stelovir::reticle_primitives {

// The reticles compute in double precision; the surface takes single-precision
// millimetres, so each value is rounded once, here, as it is handed over.

inline void line(Surface& bomb_sight, double x1, double y1, double x2, double y2) {
    bomb_sight.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                    static_cast<float>(y2));
}

inline void circle(Surface& bomb_sight, double x, double y, double r) {
    bomb_sight.Circle(static_cast<float>(x), static_cast<float>(y), static_cast<float>(r));
}

// Angles are already single precision where they are computed.
inline void arc(Surface& bomb_sight, double x, double y, double r, float start, float end) {
    bomb_sight.Arc(static_cast<float>(x), static_cast<float>(y), static_cast<float>(r), start, end);
}

} // namespace stelovir::reticle_primitives
