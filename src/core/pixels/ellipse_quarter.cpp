#include "pixels/ellipse_quarter.h"

#include "pixels/monotone_search.h"

#include <algorithm>
#include <cmath>

namespace stelovir {

namespace {

constexpr double half_pi = std::numbers::pi / 2;

// A semi-axis below a millionth of a pixel draws as 0, a flat ellipse; this
// also keeps the ratio of the axes finite.
double flattened(double r) {
    return r < 1e-6 ? 0 : r;
}

double square(double v) {
    return v * v;
}

} // namespace

EllipseQuarter::EllipseQuarter(const PixelView& view, const PixelEllipse& e, Mirror mirror)
    : view_(view)
    , mirror_(mirror)
    , cx_(mirror.x ? -e.cx : e.cx)
    , cy_(mirror.y ? -e.cy : e.cy)
    , rx_(flattened(e.rx))
    , ry_(flattened(e.ry))
    , rx_sq_(rx_ * rx_)
    , ry_sq_(ry_ * ry_)
    , width_scale_(ry_ > 0 ? rx_sq_ / ry_sq_ : 0)
    , height_scale_(rx_ > 0 ? ry_sq_ / rx_sq_ : 0)
    , col_lo_(mirror.x ? -view.width : 0)
    , col_hi_(mirror.x ? -1 : view.width - 1)
    , row_lo_(mirror.y ? -view.height : 0)
    , row_hi_(mirror.y ? -1 : view.height - 1)
    , origin_((mirror.y ? -std::ptrdiff_t{view.stride} : 0) + (mirror.x ? -1 : 0))
    , row_step_(mirror.y ? -std::ptrdiff_t{view.stride} : view.stride)
    , col_step_(mirror.x ? -1 : 1) {}

// Whether the quarter's pixels, columns floor(cx)..floor(cx + rx) and rows
// floor(cy - ry)..floor(cy), all lie off the picture.
bool EllipseQuarter::off_picture() const {
    return cx_ >= col_hi_ + 1 || cx_ + rx_ < col_lo_ || cy_ < row_lo_ || cy_ - ry_ >= row_hi_ + 1;
}

void EllipseQuarter::outline(std::uint32_t m, QuarterSpan span) const {
    if (off_picture())
        return;
    flat_part(m, span);
    steep_part(m, span);
    // The two ends, all that a tiny or flat ellipse may have.
    const auto mask_at = [&](double x, double y) {
        const int i = floor_within(x, col_lo_ - 1, col_hi_ + 1);
        const int j = floor_within(y, row_lo_ - 1, row_hi_ + 1);
        if (on_picture(i, j))
            pixel(i, j) &= m;
    };
    if (span.to >= half_pi)
        mask_at(cx_, cy_ - ry_);
    if (span.from <= 0)
        mask_at(cx_ + rx_, cy_);
}

// Searches keep within a column or row of the picture's edges: what lies
// further out is only "off the picture", so the cost stays bounded.
void EllipseQuarter::flat_part(std::uint32_t m, QuarterSpan span) const {
    const int lo = col_lo_ - 1;
    const int hi = col_hi_ + 1;
    const auto dx = [this](int i) { return i + 0.5 - cx_; };
    const auto guess = [&](double x) { return floor_within(x, lo, hi); };

    // The columns whose centre line meets the quarter, 0 <= dx <= rx, up to
    // the first where the curve is steeper than 45 degrees.
    int first = first_true(lo, hi, guess(cx_), [&](int i) { return dx(i) >= 0; });
    int last = last_true(lo, hi, guess(cx_ + rx_), [&](int i) { return dx(i) <= rx_; });
    if (first > last)
        return;
    const auto steep = [&](int i) {
        return square(ry_sq_ * dx(i)) > square(rx_sq_) * height_sq(i + 0.5);
    };
    const double bend = rx_sq_ / std::sqrt(rx_sq_ + ry_sq_); // NaN for a point
    last = std::min(last, first_true(first, last, guess(cx_ + bend), steep));

    if (span.to < half_pi) {
        const double least = rx_ * std::cos(span.to);
        first = first_true(first, last, guess(cx_ + least), [&](int i) { return dx(i) >= least; });
    }
    if (span.from > 0 && first <= last) {
        const double most = rx_ * std::cos(span.from);
        last = last_true(first, last, guess(cx_ + most), [&](int i) { return dx(i) <= most; });
    }

    // Only the columns whose crossing lands on the picture's rows, found from
    // where the curve meets the top and bottom edges, with room for rounding.
    if (cy_ - ry_ < row_lo_)
        first = std::max(first, guess(cx_ + std::sqrt(width_sq(row_lo_))) - 2);
    if (cy_ > row_hi_ + 1)
        last = std::min(last, guess(cx_ + std::sqrt(width_sq(row_hi_ + 1))) + 2);
    first = std::max(first, col_lo_);
    last = std::min(last, col_hi_);
    if (first > last)
        return;

    // The crossing's row: the last whose upper edge is not below the curve.
    // It only moves down from one column to the next, and never below the
    // centre's row, so within the walk the upper edge is never below the
    // centre either.
    const int row_lo = row_lo_ - 1;
    const int row_hi = std::min(row_hi_ + 1, floor_within(cy_, row_lo, row_hi_ + 1));
    const double first_v_sq = height_sq(first + 0.5);
    int row = last_true(row_lo, row_hi, floor_within(cy_ - std::sqrt(first_v_sq), row_lo, row_hi),
                        [&](int j) { return row_above(j, first_v_sq); });
    // Held in locals: the pixel writes could otherwise alias them. Columns and
    // edges are counted in doubles too, which hold these numbers exactly; the
    // columns all meet the quarter, so no half-height squared is negative.
    const int on_lo = row_lo_;
    const int on_hi = row_hi_;
    const std::ptrdiff_t row_step = row_step_;
    const std::ptrdiff_t col_step = col_step_;
    const double cx = cx_;
    const double cy = cy_;
    const double rx_sq = rx_sq_;
    const double scale = height_scale_;
    std::ptrdiff_t at = offset(first, row);
    double x = first + 0.5;
    double below = row + 1.0; // the upper edge of the row below
    for (int i = first; i <= last; ++i, x += 1, at += col_step) {
        const double d = x - cx;
        const double v_sq = scale * (rx_sq - d * d);
        while (row < row_hi && square(cy - below) >= v_sq) {
            ++row;
            below += 1;
            at += row_step;
        }
        if (row >= on_lo && row <= on_hi)
            view_.pixels[at] &= m;
    }
}

void EllipseQuarter::steep_part(std::uint32_t m, QuarterSpan span) const {
    const int lo = row_lo_ - 1;
    const int hi = row_hi_ + 1;
    const auto dy = [this](int j) { return j + 0.5 - cy_; };
    const auto guess = [&](double y) { return floor_within(y, lo, hi); };

    // The rows whose centre line meets the quarter, -ry <= dy <= 0, from the
    // last where the curve is flatter than 45 degrees.
    int first = first_true(lo, hi, guess(cy_ - ry_), [&](int j) { return dy(j) >= -ry_; });
    int last = last_true(lo, hi, guess(cy_), [&](int j) { return dy(j) <= 0; });
    if (first > last)
        return;
    const auto steep = [&](int j) {
        return square(rx_sq_ * dy(j)) <= square(ry_sq_) * width_sq(j + 0.5);
    };
    const double bend = ry_sq_ / std::sqrt(rx_sq_ + ry_sq_); // NaN for a point
    first = std::max(first, first_true(first, last, guess(cy_ - bend), steep) - 1);

    if (span.to < half_pi) {
        const double least = -ry_ * std::sin(span.to);
        first = first_true(first, last, guess(cy_ + least), [&](int j) { return dy(j) >= least; });
    }
    if (span.from > 0 && first <= last) {
        const double most = -ry_ * std::sin(span.from);
        last = last_true(first, last, guess(cy_ + most), [&](int j) { return dy(j) <= most; });
    }

    // Only the rows whose crossing lands on the picture's columns.
    if (cx_ < col_lo_)
        first = std::max(first, guess(cy_ - std::sqrt(height_sq(col_lo_))) - 2);
    if (cx_ + rx_ > col_hi_ + 1)
        last = std::min(last, guess(cy_ - std::sqrt(height_sq(col_hi_ + 1))) + 2);
    first = std::max(first, row_lo_);
    last = std::min(last, row_hi_);
    if (first > last)
        return;

    // The crossing's column: the last whose left edge is not right of the
    // curve. It only moves right from one row to the next, and it starts at or
    // right of the centre's column, so the next one's left edge is always
    // right of the centre.
    const int col_lo = col_lo_ - 1;
    const int col_hi = col_hi_ + 1;
    const double first_h_sq = width_sq(first + 0.5);
    int col = last_true(col_lo, col_hi, floor_within(cx_ + std::sqrt(first_h_sq), col_lo, col_hi),
                        [&](int i) { return column_left(i, first_h_sq); });
    const int on_lo = col_lo_;
    const int on_hi = col_hi_;
    const std::ptrdiff_t row_step = row_step_;
    const std::ptrdiff_t col_step = col_step_;
    const double cx = cx_;
    const double cy = cy_;
    const double ry_sq = ry_sq_;
    const double scale = width_scale_;
    std::ptrdiff_t at = offset(col, first);
    double y = first + 0.5;
    double right = col + 1.0; // the left edge of the column to the right
    for (int j = first; j <= last; ++j, y += 1, at += row_step) {
        const double d = y - cy;
        const double h_sq = scale * (ry_sq - d * d);
        while (col < col_hi && square(right - cx) <= h_sq) {
            ++col;
            right += 1;
            at += col_step;
        }
        if (col >= on_lo && col <= on_hi)
            view_.pixels[at] &= m;
    }
}

void EllipseQuarter::fill(std::uint32_t m) const {
    if (off_picture())
        return;
    const int lo = row_lo_ - 1;
    const int hi = row_hi_ + 1;
    const auto dy = [this](int j) { return j + 0.5 - cy_; };
    const int first = std::max(row_lo_, first_true(lo, hi, floor_within(cy_ - ry_, lo, hi),
                                                   [&](int j) { return dy(j) >= -ry_; }));
    const int last = std::min(
        row_hi_, last_true(lo, hi, floor_within(cy_, lo, hi), [&](int j) { return dy(j) <= 0; }));
    if (first > last)
        return;

    const int col_lo = col_lo_ - 1;
    const int col_hi = col_hi_ + 1;
    const auto dx = [this](int i) { return i + 0.5 - cx_; };
    const int start =
        std::max(col_lo_, first_true(col_lo, col_hi, floor_within(cx_, col_lo, col_hi),
                                     [&](int i) { return dx(i) >= 0; }));
    // The last column whose centre lies strictly inside; it only moves right.
    const auto inside = [&](int i, double h_sq) {
        const double t = dx(i);
        return t < 0 || t * t < h_sq;
    };
    const double first_h_sq = width_sq(first + 0.5);
    int end = last_true(col_lo, col_hi, floor_within(cx_ + std::sqrt(first_h_sq), col_lo, col_hi),
                        [&](int i) { return inside(i, first_h_sq); });
    for (int j = first; j <= last; ++j) {
        const double h_sq = width_sq(j + 0.5);
        while (end < col_hi && inside(end + 1, h_sq))
            ++end;
        mask_span(j, start, std::min(end, col_hi_), m);
    }
}

void EllipseQuarter::mask_span(int j, int i0, int i1, std::uint32_t m) const {
    const int y = mirror_.y ? -1 - j : j;
    if (mirror_.x)
        view_.mask_span(y, -1 - i1, -1 - i0, m);
    else
        view_.mask_span(y, i0, i1, m);
}

} // namespace stelovir
