#include "surface/ellipse_raster.h"

#include <cmath>
#include <numbers>

namespace stelovir {

namespace {

// A whole turn as the drawing calls pass it: angles arrive in single precision.
constexpr double full_turn = static_cast<float>(2 * std::numbers::pi);

// Columns lo..hi of one row, possibly empty (lo > hi).
struct Span {
    int lo = 1;
    int hi = 0;

    void include(int x) {
        if (lo > hi) {
            lo = hi = x;
        } else {
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
    }
    void include(int from, int to) {
        if (from <= to) {
            include(from);
            include(to);
        }
    }
};

// The rows of an ellipse, one at a time, with every index held within a
// pixel of the picture.
class EllipseRows {
public:
    EllipseRows(const PixelView& view, const PixelEllipse& e)
        : e_(e)
        , top_(e.cy - e.ry)
        , bottom_(e.cy + e.ry)
        , lo_(-1)
        , hi_x_(view.width) {}

    // Whether the ellipse's bounding box touches the picture.
    static bool visible(const PixelView& view, const PixelEllipse& e) {
        return e.cx + e.rx >= 0 && e.cx - e.rx < view.width && e.cy + e.ry >= 0 &&
               e.cy - e.ry < view.height;
    }

    // Rows first..last of the picture that the ellipse reaches.
    int first_row(const PixelView& view) const { return floor_index(top_, 0, view.height); }
    int last_row(const PixelView& view) const { return floor_index(bottom_, -1, view.height - 1); }

    // Half the width of the ellipse at height y.
    double half_width(double y) const {
        const double d = y - e_.cy;
        if (std::fabs(d) >= e_.ry)
            return 0;
        const double u = d / e_.ry;
        return e_.rx * std::sqrt((1 - u) * (1 + u));
    }

    // The pixels of row j whose centre lies inside.
    Span inside(int j) const {
        Span span;
        const double yc = j + 0.5;
        if (yc > top_ && yc < bottom_) {
            const double h = half_width(yc);
            span.include(ceil_index(e_.cx - h - 0.5, lo_, hi_x_),
                         floor_index(e_.cx + h - 0.5, lo_, hi_x_));
        }
        return span;
    }

    // The outline pixels of row j on the left and the right half.
    void outline(int j, Span& left, Span& right) const {
        left = right = Span{};
        const double y0 = std::max<double>(j, top_);
        const double y1 = std::min<double>(j + 1, bottom_);
        if (y0 > y1)
            return;
        const double h0 = half_width(y0);
        const double h1 = half_width(y1);
        const bool holds_middle = y0 <= e_.cy && e_.cy <= y1;
        const double hmin = std::min(h0, h1);
        const double hmax = holds_middle ? e_.rx : std::max(h0, h1);
        const double cx = e_.cx;

        // Columns whose centre line the curve crosses within this row.
        right.include(ceil_index(cx + hmin - 0.5, lo_, hi_x_),
                      ceil_index(cx + hmax - 0.5, lo_, hi_x_) - 1);
        left.include(floor_index(cx - hmax - 0.5, lo_, hi_x_) + 1,
                     floor_index(cx - hmin - 0.5, lo_, hi_x_));

        // Where the curve crosses the row's centre line.
        const double yc = j + 0.5;
        if (yc >= top_ && yc <= bottom_) {
            const double h = half_width(yc);
            right.include(floor_index(cx + h, lo_, hi_x_));
            left.include(floor_index(cx - h, lo_, hi_x_));
        }

        // The extreme points, so that a tiny or flat ellipse still shows.
        if (holds_middle && e_.cy < j + 1) {
            right.include(floor_index(cx + e_.rx, lo_, hi_x_));
            left.include(floor_index(cx - e_.rx, lo_, hi_x_));
        }
        const bool holds_top = top_ >= j && top_ < j + 1;
        const bool holds_bottom = bottom_ >= j && bottom_ < j + 1;
        if (holds_top || holds_bottom) {
            right.include(floor_index(cx, lo_, hi_x_));
            left.include(floor_index(cx, lo_, hi_x_));
        }
    }

private:
    PixelEllipse e_;
    double top_;
    double bottom_;
    int lo_;
    int hi_x_;
};

// The directions from start counter-clockwise to end, tested on the screen's
// pixel grid with cross products (y up), with no trigonometry per pixel.
class Sector {
public:
    Sector(double start, double end)
        : sx_(std::cos(start))
        , sy_(std::sin(start))
        , ex_(std::cos(end))
        , ey_(std::sin(end)) {
        double s = std::fmod(start, full_turn);
        double e = std::fmod(end, full_turn);
        if (s < 0)
            s += full_turn;
        if (e < 0)
            e += full_turn;
        double sweep = e - s;
        if (sweep < 0)
            sweep += full_turn;
        full_ = sweep == 0 && start != end;
        empty_ = sweep == 0 && start == end;
        wide_ = sweep > std::numbers::pi;
    }

    bool contains(double vx, double vy) const {
        if (full_)
            return true;
        if (empty_)
            return false;
        const double from_start = sx_ * vy - sy_ * vx;
        const double to_end = vx * ey_ - vy * ex_;
        if (!wide_)
            return from_start >= 0 && to_end >= 0;
        // Outside only strictly inside the narrow sector from end to start.
        return !(from_start < 0 && to_end < 0);
    }

private:
    double sx_, sy_, ex_, ey_;
    bool full_ = false;
    bool empty_ = false;
    bool wide_ = false;
};

} // namespace

void fill_ellipse(const PixelView& view, const PixelEllipse& e, std::uint32_t mask) {
    if (!EllipseRows::visible(view, e))
        return;
    const EllipseRows rows(view, e);
    for (int j = rows.first_row(view), last = rows.last_row(view); j <= last; ++j) {
        const Span span = rows.inside(j);
        view.mask_span(j, span.lo, span.hi, mask);
    }
}

void outline_ellipse(const PixelView& view, const PixelEllipse& e, std::uint32_t mask) {
    if (!EllipseRows::visible(view, e))
        return;
    const EllipseRows rows(view, e);
    Span left;
    Span right;
    for (int j = rows.first_row(view), last = rows.last_row(view); j <= last; ++j) {
        rows.outline(j, left, right);
        view.mask_span(j, left.lo, left.hi, mask);
        view.mask_span(j, right.lo, right.hi, mask);
    }
}

void outline_arc(const PixelView& view, const PixelEllipse& circle, double start, double end,
                 std::uint32_t mask) {
    if (!EllipseRows::visible(view, circle))
        return;
    const Sector sector(start, end);
    const EllipseRows rows(view, circle);
    const auto mask_in_sector = [&](int j, const Span& span) {
        const int lo = std::max(span.lo, 0);
        const int hi = std::min(span.hi, view.width - 1);
        const double vy = circle.cy - (j + 0.5);
        for (int i = lo; i <= hi; ++i) {
            if (sector.contains(i + 0.5 - circle.cx, vy))
                view.mask(i, j, mask);
        }
    };
    Span left;
    Span right;
    for (int j = rows.first_row(view), last = rows.last_row(view); j <= last; ++j) {
        rows.outline(j, left, right);
        mask_in_sector(j, left);
        mask_in_sector(j, right);
    }
    // The end points themselves, which the test on pixel centres can miss.
    for (const double t : {start, end}) {
        const double x = circle.cx + circle.rx * std::cos(t);
        const double y = circle.cy - circle.rx * std::sin(t);
        view.mask(floor_index(x, -1, view.width), floor_index(y, -1, view.height), mask);
    }
}

} // namespace stelovir
