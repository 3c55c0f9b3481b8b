#include "surface/line_raster.h"

#include <cmath>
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
            t0 = {t, axis, edge};
    } else {
        if (t < t0.t)
            return false;
        if (t < t1.t)
            t1 = {t, axis, edge};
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
    return {floor_index(x, -1, view.width), floor_index(y, -1, view.height)};
}

} // namespace

void draw_line(const PixelView& view, double x1, double y1, double x2, double y2,
               std::uint32_t mask) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    using Edge = ClipEnd::Edge;
    ClipEnd t0{0};
    ClipEnd t1{1};
    const double w = view.width;
    const double h = view.height;
    if (!clip_edge(-dx, x1, Edge::x, 0, t0, t1) || !clip_edge(dx, w - x1, Edge::x, w, t0, t1) ||
        !clip_edge(-dy, y1, Edge::y, 0, t0, t1) || !clip_edge(dy, h - y1, Edge::y, h, t0, t1))
        return;

    // Unclipped ends keep their own coordinates exactly.
    const PixelPoint a =
        t0.t > 0 ? end_pixel(view, t0, x1, y1, dx, dy)
                 : PixelPoint{floor_index(x1, -1, view.width), floor_index(y1, -1, view.height)};
    const PixelPoint b =
        t1.t < 1 ? end_pixel(view, t1, x1, y1, dx, dy)
                 : PixelPoint{floor_index(x2, -1, view.width), floor_index(y2, -1, view.height)};

    // Bresenham between the end pixels.
    int x = a.x;
    int y = a.y;
    const int step_x = x < b.x ? 1 : -1;
    const int step_y = y < b.y ? 1 : -1;
    const int ax = std::abs(b.x - x);
    const int ay = -std::abs(b.y - y);
    int err = ax + ay;
    for (;;) {
        view.mask(x, y, mask);
        if (x == b.x && y == b.y)
            break;
        const int e2 = 2 * err;
        if (e2 >= ay) {
            err += ay;
            x += step_x;
        }
        if (e2 <= ax) {
            err += ax;
            y += step_y;
        }
    }
}

} // namespace stelovir
