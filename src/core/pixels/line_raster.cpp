#include "pixels/line_raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace stelovir {

namespace {

struct PixelPoint {
    int x;
    int y;
};

// One end of the clipped segment: its parameter on the segment and, when an
// edge of the picture cut it there, that edge.
struct ClipEnd {
    double t;
    enum class Edge { none, x, y } edge = Edge::none;
    double at = 0; // the edge's coordinate
};

// Liang-Barsky: narrows [t0, t1] to the part where p * t <= q holds, the edge
// lying at coordinate `edge` along `axis`.
bool clip_edge(double p, double q, ClipEnd::Edge axis, double edge, ClipEnd& t0, ClipEnd& t1) {
    if (p == 0)
        return q >= 0;
    const double t = q / p;
    if (p < 0) {
        if (t > t1.t)
            return false;
        if (t > t0.t)
            t0 = {.t = t, .edge = axis, .at = edge};
    } else {
        if (t < t0.t)
            return false;
        if (t < t1.t)
            t1 = {.t = t, .edge = axis, .at = edge};
    }
    return true;
}

// The pixel of a clipped end. The coordinate along the cutting edge is taken
// as the edge itself: computed, it would carry a rounding error as large as
// the segment is long, and a segment from -1e30 to 1e30 is long.
PixelPoint end_pixel(const PixelView& view, const ClipEnd& end, double x0, double y0, double dx,
                     double dy) {
    double x = x0 + end.t * dx;
    double y = y0 + end.t * dy;
    if (end.edge == ClipEnd::Edge::x)
        x = end.at;
    else if (end.edge == ClipEnd::Edge::y)
        y = end.at;
    // Held within a pixel of the picture in case rounding pushed it off.
    return {.x = floor_index(x, -1, view.width), .y = floor_index(y, -1, view.height)};
}

// Bresenham between two pixels on the picture, both included: one pixel for
// every step along the longer axis, and a step along the shorter one whenever
// the error calls for it.
void walk(const PixelView& view, PixelPoint a, PixelPoint b, std::uint32_t mask) {
    const int dx = std::abs(b.x - a.x);
    const int dy = std::abs(b.y - a.y);
    const std::ptrdiff_t step_x = a.x < b.x ? 1 : -1;
    const std::ptrdiff_t step_y = a.y < b.y ? view.stride : -std::ptrdiff_t{view.stride};
    const bool along_x = dx >= dy;
    const int major = along_x ? dx : dy;
    const int minor = along_x ? dy : dx;
    const std::ptrdiff_t major_step = along_x ? step_x : step_y;
    const std::ptrdiff_t minor_step = along_x ? step_y : step_x;
    std::ptrdiff_t at = static_cast<std::ptrdiff_t>(a.y) * view.stride + a.x;
    int err = major / 2;
    for (int n = 0; n <= major; ++n) {
        view.pixels[at] &= mask;
        at += major_step;
        err -= minor;
        if (err < 0) {
            err += major;
            at += minor_step;
        }
    }
}

} // namespace

void draw_line(const PixelView& view, double x1, double y1, double x2, double y2,
               std::uint32_t mask) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    const double w = view.width;
    const double h = view.height;
    // Most segments lie on the picture: their end pixels need no clipping.
    const auto on_picture = [&](double x, double y) { return x >= 0 && x < w && y >= 0 && y < h; };
    if (on_picture(x1, y1) && on_picture(x2, y2)) {
        walk(view, {static_cast<int>(x1), static_cast<int>(y1)},
             {static_cast<int>(x2), static_cast<int>(y2)}, mask);
        return;
    }

    const double dx = x2 - x1;
    const double dy = y2 - y1;
    using Edge = ClipEnd::Edge;
    ClipEnd t0{.t = 0};
    ClipEnd t1{.t = 1};
    if (!clip_edge(-dx, x1, Edge::x, 0, t0, t1) || !clip_edge(dx, w - x1, Edge::x, w, t0, t1) ||
        !clip_edge(-dy, y1, Edge::y, 0, t0, t1) || !clip_edge(dy, h - y1, Edge::y, h, t0, t1))
        return;

    // Unclipped ends keep their own coordinates exactly.
    PixelPoint a =
        t0.t > 0 ? end_pixel(view, t0, x1, y1, dx, dy)
                 : PixelPoint{floor_index(x1, -1, view.width), floor_index(y1, -1, view.height)};
    PixelPoint b =
        t1.t < 1 ? end_pixel(view, t1, x1, y1, dx, dy)
                 : PixelPoint{floor_index(x2, -1, view.width), floor_index(y2, -1, view.height)};
    // An end on the right or bottom edge lies in the pixel beyond it, as does
    // an end that rounding pushed just off the picture. Both ends beyond one
    // edge leave the segment along it, off the picture; otherwise the end
    // pixel moves onto the picture, where the segment's last visible pixel is.
    const auto beyond = [&](const PixelPoint& p, const PixelPoint& q) {
        return (p.x < 0 && q.x < 0) || (p.x >= view.width && q.x >= view.width) ||
               (p.y < 0 && q.y < 0) || (p.y >= view.height && q.y >= view.height);
    };
    if (beyond(a, b))
        return;
    const auto onto_picture = [&](PixelPoint& p) {
        p.x = std::clamp(p.x, 0, view.width - 1);
        p.y = std::clamp(p.y, 0, view.height - 1);
    };
    onto_picture(a);
    onto_picture(b);
    walk(view, a, b, mask);
}

} // namespace stelovir
