#include "surface/ellipse_raster.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace stelovir {

namespace {

// A whole turn as the drawing calls pass it: angles arrive in single precision.
constexpr double full_turn = static_cast<float>(2 * std::numbers::pi);

// Columns lo..hi of one row, empty while lo > hi.
struct Span {
    int lo = std::numeric_limits<int>::max();
    int hi = std::numeric_limits<int>::min();

    void include(int x) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    // Columns from..to; nothing when from > to.
    void include(int from, int to) {
        const bool any = from <= to;
        lo = std::min(lo, any ? from : lo);
        hi = std::max(hi, any ? to : hi);
    }
};

// The pixels an ellipse puts on one row.
struct RowPixels {
    Span left;   // outline, left half
    Span right;  // outline, right half
    Span inside; // pixels whose centre lies inside
};

// Walks the rows of an ellipse from top to bottom, with every column index
// held within a pixel of the picture.
class EllipseRows {
public:
    EllipseRows(const PixelView& view, const PixelEllipse& e)
        : e_(flattened(e))
        , top_(e_.cy - e_.ry)
        , bottom_(e_.cy + e_.ry)
        , ratio_(e_.ry > 0 ? e_.rx / e_.ry : 0)
        , hi_x_(view.width) {}

    // Whether the ellipse's bounding box touches the picture.
    static bool visible(const PixelView& view, const PixelEllipse& e) {
        return e.cx + e.rx >= 0 && e.cx - e.rx < view.width && e.cy + e.ry >= 0 &&
               e.cy - e.ry < view.height;
    }

    // Whether the picture, widened by a pixel all round, lies wholly inside
    // the ellipse: then no outline pixel lands on it.
    static bool encloses(const PixelView& view, const PixelEllipse& e) {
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

    // Rows first..last of the picture that the ellipse reaches.
    int first_row(const PixelView& view) const {
        return stelovir::floor_index(top_, 0, view.height);
    }
    int last_row(const PixelView& view) const {
        return stelovir::floor_index(bottom_, -1, view.height - 1);
    }

    // The pixels of row j; rows are asked for in increasing order.
    RowPixels row(int j) {
        // Built in locals and handed back whole: updating the caller's spans
        // in place would stall on memory for every include.
        Span left;
        Span right;
        Span inside;
        const double y0 = std::max<double>(j, top_);
        const double y1 = std::min<double>(j + 1, bottom_);
        if (y0 > y1)
            return {};
        // The row's lower edge is the next row's upper edge.
        const double h0 = y0 == edge_y_ ? edge_h_ : half_width(y0);
        const double h1 = half_width(y1);
        edge_y_ = y1;
        edge_h_ = h1;
        const bool holds_middle = y0 <= e_.cy && e_.cy <= y1;
        const double hmin = std::min(h0, h1);
        const double hmax = holds_middle ? e_.rx : std::max(h0, h1);
        const double cx = e_.cx;

        // A side whose nearest point in this row lies beyond the picture's
        // edge puts nothing on it: a ring larger than the picture costs little.
        const bool right_seen = cx + hmin < hi_x_ + 1;
        const bool left_seen = cx - hmin > -2;

        // Columns whose centre line the curve crosses within this row.
        if (right_seen)
            right.include(column_ceil(cx + hmin - 0.5), column_ceil(cx + hmax - 0.5) - 1);
        if (left_seen)
            left.include(column_floor(cx - hmax - 0.5) + 1, column_floor(cx - hmin - 0.5));

        // Where the curve crosses the row's centre line, and what lies between.
        const double yc = j + 0.5;
        if (yc >= top_ && yc <= bottom_) {
            const double h = half_width(yc);
            if (right_seen)
                right.include(column_floor(cx + h));
            if (left_seen)
                left.include(column_floor(cx - h));
            if (yc > top_ && yc < bottom_)
                inside.include(column_ceil(cx - h - 0.5), column_floor(cx + h - 0.5));
        }

        // The extreme points, so that a tiny or flat ellipse still shows.
        if (holds_middle && e_.cy < j + 1) {
            right.include(column_floor(cx + e_.rx));
            left.include(column_floor(cx - e_.rx));
        }
        const bool holds_top = top_ >= j && top_ < j + 1;
        const bool holds_bottom = bottom_ >= j && bottom_ < j + 1;
        if (holds_top || holds_bottom) {
            right.include(column_floor(cx));
            left.include(column_floor(cx));
        }
        return {left, right, inside};
    }

private:
    // A vertical semi-axis below a millionth of a pixel draws as a flat
    // ellipse; this also keeps rx / ry finite.
    static PixelEllipse flattened(PixelEllipse e) {
        if (e.ry < 1e-6)
            e.ry = 0;
        return e;
    }

    // Half the width of the ellipse at height y.
    double half_width(double y) const {
        const double d = y - e_.cy;
        if (std::fabs(d) >= e_.ry)
            return 0;
        return ratio_ * std::sqrt((e_.ry - d) * (e_.ry + d));
    }

    int column_floor(double x) const { return stelovir::floor_index(x, -1, hi_x_); }
    int column_ceil(double x) const { return stelovir::ceil_index(x, -1, hi_x_); }

    PixelEllipse e_;
    double top_;
    double bottom_;
    double ratio_; // rx / ry
    int hi_x_;
    double edge_y_ = std::numeric_limits<double>::quiet_NaN();
    double edge_h_ = 0;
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

void draw_ellipse(const PixelView& view, const PixelEllipse& e, std::uint32_t outline,
                  std::optional<std::uint32_t> fill) {
    if (!EllipseRows::visible(view, e))
        return;
    if (EllipseRows::encloses(view, e)) {
        if (fill)
            for (int j = 0; j < view.height; ++j)
                view.mask_span(j, 0, view.width - 1, *fill);
        return;
    }
    EllipseRows rows(view, e);
    for (int j = rows.first_row(view), last = rows.last_row(view); j <= last; ++j) {
        const RowPixels row = rows.row(j);
        if (fill)
            view.mask_span(j, row.inside.lo, row.inside.hi, *fill);
        view.mask_span(j, row.left.lo, row.left.hi, outline);
        view.mask_span(j, row.right.lo, row.right.hi, outline);
    }
}

void outline_arc(const PixelView& view, const PixelEllipse& circle, double start, double end,
                 std::uint32_t mask) {
    if (!EllipseRows::visible(view, circle) || EllipseRows::encloses(view, circle))
        return;
    const Sector sector(start, end);
    EllipseRows rows(view, circle);
    const auto mask_in_sector = [&](int j, const Span& span) {
        const int lo = std::max(span.lo, 0);
        const int hi = std::min(span.hi, view.width - 1);
        const double vy = circle.cy - (j + 0.5);
        for (int i = lo; i <= hi; ++i) {
            if (sector.contains(i + 0.5 - circle.cx, vy))
                view.mask(i, j, mask);
        }
    };
    for (int j = rows.first_row(view), last = rows.last_row(view); j <= last; ++j) {
        const RowPixels row = rows.row(j);
        mask_in_sector(j, row.left);
        mask_in_sector(j, row.right);
    }
    // The end points themselves, which the test on pixel centres can miss.
    for (const double t : {start, end}) {
        const double x = circle.cx + circle.rx * std::cos(t);
        const double y = circle.cy - circle.rx * std::sin(t);
        view.mask(floor_index(x, -1, view.width), floor_index(y, -1, view.height), mask);
    }
}

} // namespace stelovir
