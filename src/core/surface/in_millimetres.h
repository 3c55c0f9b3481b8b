#pragma once

#include "surface/surface.h"

#include <optional>

// Hands what a routine computes to a surface. The routines compute in double
// precision; the surface takes single-precision millimetres, so each value is
// rounded once, here, as it is handed over.
namespace stelovir::mm {

// A segment in the given colour, or in the foreground colour without one.
inline void line(Surface& bomb_sight, double x1, double y1, double x2, double y2,
                 std::optional<Colour> colour = std::nullopt) {
    const auto f = [](double v) { return static_cast<float>(v); };
    if (colour)
        bomb_sight.Line(f(x1), f(y1), f(x2), f(y2), *colour);
    else
        bomb_sight.Line(f(x1), f(y1), f(x2), f(y2));
}

inline void circle(Surface& bomb_sight, double x, double y, double r) {
    bomb_sight.Circle(static_cast<float>(x), static_cast<float>(y), static_cast<float>(r));
}

inline void ellipse(Surface& bomb_sight, double x, double y, double r, double aspect) {
    bomb_sight.Ellipse(static_cast<float>(x), static_cast<float>(y), static_cast<float>(r),
                       static_cast<float>(aspect));
}

// Angles are already single precision where they are computed.
inline void arc(Surface& bomb_sight, double x, double y, double r, float start, float end) {
    bomb_sight.Arc(static_cast<float>(x), static_cast<float>(y), static_cast<float>(r), start, end);
}

} // namespace stelovir::mm
