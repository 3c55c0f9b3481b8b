#include "pixels/ellipse_raster.h"

#include "pixels/ellipse_quarter.h"
#include "surface/arc_sweep.h"

#include <array>
#include <cmath>
#include <numbers>

namespace stelovir {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double half_pi = pi / 2;

// The quarters counter-clockwise from the upper right one: how each is
// mirrored onto that one, and the angle at which it starts.
struct Quarter {
    Mirror mirror;
    double start;
};
constexpr std::array<Quarter, 4> quarters{{
    {.mirror = {.x = false, .y = false}, .start = 0},
    {.mirror = {.x = true, .y = false}, .start = half_pi},
    {.mirror = {.x = true, .y = true}, .start = pi},
    {.mirror = {.x = false, .y = true}, .start = 3 * half_pi},
}};

// Whether the ellipse's bounding box touches the picture.
bool visible(const PixelView& view, const PixelEllipse& e) {
    return e.cx + e.rx >= 0 && e.cx - e.rx < view.width && e.cy + e.ry >= 0 &&
           e.cy - e.ry < view.height;
}

// Whether the picture, widened by a pixel all round, lies wholly inside the
// ellipse: then no outline pixel lands on it.
bool encloses(const PixelView& view, const PixelEllipse& e) {
    if (!(e.rx > 0 && e.ry > 0))
        return false;
    for (const double x : {-1.0, view.width + 1.0})
        for (const double y : {-1.0, view.height + 1.0}) {
            const double u = (x - e.cx) / e.rx;
            const double v = (y - e.cy) / e.ry;
            if (!(u * u + v * v < 1))
                return false;
        }
    return true;
}

// The directions from start counter-clockwise to end, cut into the stretches
// that fall in each quarter, so the angle is tested once per stretch and not
// per pixel.
class Sector {
public:
    Sector(double start, double end) {
        const ArcSweep arc = arc_sweep(start, end);
        start_ = arc.start;
        full_ = arc.full();
        sweep_ = full_ ? 0 : arc.sweep;
    }

    // The sector's stretches within a quarter, as spans of that quarter seen
    // as the upper right one; returns how many (up to two).
    int spans_in(const Quarter& q, std::array<QuarterSpan, 2>& spans) const {
        if (full_) {
            spans[0] = {};
            return 1;
        }
        if (sweep_ == 0)
            return 0;
        // Mirrored once, a quarter runs the other way round.
        const bool reversed = q.mirror.x != q.mirror.y;
        int n = 0;
        // The sector itself, and its part past a whole turn brought back.
        for (const double shift : {0.0, -2 * pi}) {
            const double from = std::max(0.0, start_ + shift - q.start);
            const double to = std::min(half_pi, start_ + sweep_ + shift - q.start);
            if (from > to)
                continue;
            spans[n++] = reversed ? QuarterSpan{.from = half_pi - to, .to = half_pi - from}
                                  : QuarterSpan{.from = from, .to = to};
        }
        return n;
    }

private:
    double start_ = 0;
    double sweep_ = 0;
    bool full_ = false;
};

} // namespace

void draw_ellipse(const PixelView& view, const PixelEllipse& e, std::uint32_t outline,
                  std::optional<std::uint32_t> fill) {
    if (!visible(view, e))
        return;
    if (encloses(view, e)) {
        if (fill)
            for (int j = 0; j < view.height; ++j)
                view.mask_span(j, 0, view.width - 1, *fill);
        return;
    }
    for (const Quarter& q : quarters) {
        const EllipseQuarter quarter(view, e, q.mirror);
        if (fill)
            quarter.fill(*fill);
        quarter.outline(outline);
    }
}

void outline_arc(const PixelView& view, const PixelEllipse& circle, double start, double end,
                 std::uint32_t mask) {
    if (!visible(view, circle) || encloses(view, circle))
        return;
    const Sector sector(start, end);
    for (const Quarter& q : quarters) {
        std::array<QuarterSpan, 2> spans;
        const int n = sector.spans_in(q, spans);
        if (n == 0)
            continue;
        const EllipseQuarter quarter(view, circle, q.mirror);
        for (int k = 0; k < n; ++k)
            quarter.outline(mask, spans[k]);
    }
    // The end points themselves, which the crossings of centre lines can miss.
    for (const double t : {start, end}) {
        const double x = circle.cx + circle.rx * std::cos(t);
        const double y = circle.cy - circle.rx * std::sin(t);
        view.mask(floor_index(x, -1, view.width), floor_index(y, -1, view.height), mask);
    }
}

} // namespace stelovir
