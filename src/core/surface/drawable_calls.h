#pragma once

#include <cmath>
#include <initializer_list>
#include <optional>

namespace stelovir {

// What a drawing surface checks of a call before it draws: a value that is
// not finite, or a negative radius, draws nothing; a surface that keeps its
// numbers bounded also leaves out what lies beyond its reach.

inline bool all_finite(std::initializer_list<double> values) {
    for (const double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Circle and Ellipse as the one shape both draw, in millimetres.
struct EllipseCall {
    double x;
    double y;
    double rx; // horizontal semi-axis
    double ry; // vertical semi-axis
};

// The ellipse about (x, y) with semi-axes rx and ry.
inline std::optional<EllipseCall> ellipse_with_axes(double x, double y, double rx, double ry) {
    if (!all_finite({x, y, rx, ry}) || rx < 0 || ry < 0)
        return std::nullopt;
    return EllipseCall{.x = x, .y = y, .rx = rx, .ry = ry};
}

// Circle(x, y, r): both semi-axes r.
inline std::optional<EllipseCall> circle_call(float x, float y, float r) {
    return ellipse_with_axes(x, y, r, r);
}

// Ellipse(x, y, r, aspect): semi-axes r and r * |aspect|.
inline std::optional<EllipseCall> ellipse_call(float x, float y, float r, float aspect) {
    if (!std::isfinite(aspect))
        return std::nullopt;
    return ellipse_with_axes(x, y, r, r * std::fabs(double{aspect}));
}

inline bool line_drawable(float x1, float y1, float x2, float y2) {
    return all_finite({x1, y1, x2, y2});
}

inline bool arc_drawable(float x, float y, float r, float start, float end) {
    return all_finite({x, y, r, start, end}) && r >= 0;
}

// Whether every value is finite and no farther than reach from zero.
inline bool within_reach(double reach, std::initializer_list<double> values) {
    for (const double v : values)
        if (!(std::fabs(v) <= reach))
            return false;
    return true;
}

// Whether a text position is finite and nearer than reach to the origin
// along both axes: text placed farther out cannot show.
inline bool text_position_within(double x, double y, double reach) {
    return all_finite({x, y}) && std::fabs(x) < reach && std::fabs(y) < reach;
}

} // namespace stelovir
