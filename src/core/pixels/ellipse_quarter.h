#pragma once

#include "pixels/pixel_ellipse.h"
#include "pixels/pixel_view.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace stelovir {

// How the picture is mirrored so that one quarter of an ellipse takes the
// place of its upper right quarter: mirrored left to right, column i becomes
// column -1 - i, and likewise for rows top to bottom.
struct Mirror {
    bool x = false;
    bool y = false;
};

// A stretch of a quarter by its parametric angle, counted as in the upper
// right quarter: 0 at the quarter's end on the horizontal axis, pi / 2 at its
// end on the vertical axis.
struct QuarterSpan {
    double from = 0;
    double to = std::numbers::pi / 2;
};

// One quarter of an ellipse, seen mirrored as the upper right one: its curve
// runs from the top point (cx, cy - ry) down to the right point (cx + rx, cy).
//
// Its outline is made of the pixels where the curve crosses the centre line of
// a column while it is flatter than 45 degrees, and of a row while it is
// steeper; at the bend both are taken for one more column and row, which keeps
// the outline connected. Each such pixel's centre lies within half a pixel of
// the crossing, one is marked per column or row, and the two ends mark their
// own pixels. Every pixel follows from the geometry alone, found by a monotone
// search from its neighbour, so clipping never moves one.
//
// Only columns and rows that reach the picture are walked: a huge or far-away
// ellipse costs no more than its visible part. The semi-axes must be finite
// and not negative.
class EllipseQuarter {
public:
    EllipseQuarter(const PixelView& view, const PixelEllipse& e, Mirror mirror);

    // Masks the outline pixels whose crossing lies within `span`.
    void outline(std::uint32_t mask, QuarterSpan span = {}) const;
    // Masks the pixels of this quarter's rows and columns whose centre lies
    // inside the ellipse.
    void fill(std::uint32_t mask) const;

private:
    bool off_picture() const;
    void flat_part(std::uint32_t mask, QuarterSpan span) const;
    void steep_part(std::uint32_t mask, QuarterSpan span) const;

    // The square of the half-width at height y, and of the half-height at x.
    // Both grow steadily towards the centre lines, step by step in floating
    // point as well, which lets the walks search in one direction only.
    double width_sq(double y) const {
        const double d = y - cy_;
        return width_scale_ * std::max(0.0, ry_sq_ - d * d);
    }
    double height_sq(double x) const {
        const double d = x - cx_;
        return height_scale_ * std::max(0.0, rx_sq_ - d * d);
    }
    // Whether the upper edge of row j is not below the curve where its half-
    // height squared is v_sq, and the left edge of column i not right of it
    // where its half-width squared is h_sq.
    bool row_above(int j, double v_sq) const {
        const double up = cy_ - j;
        return up >= 0 && up * up >= v_sq;
    }
    bool column_left(int i, double h_sq) const {
        const double right = i - cx_;
        return right <= 0 || right * right <= h_sq;
    }

    bool on_picture(int i, int j) const {
        return i >= col_lo_ && i <= col_hi_ && j >= row_lo_ && j <= row_hi_;
    }
    // Where column i, row j of the mirrored picture lies, counted in pixels
    // from the picture's first; only a pixel on the picture may be touched.
    std::ptrdiff_t offset(int i, int j) const { return origin_ + j * row_step_ + i * col_step_; }
    std::uint32_t& pixel(int i, int j) const { return view_.pixels[offset(i, j)]; }
    void mask_span(int j, int i0, int i1, std::uint32_t m) const;

    PixelView view_;
    Mirror mirror_;
    // The ellipse as seen in the mirrored picture.
    double cx_;
    double cy_;
    double rx_;
    double ry_;
    double rx_sq_;
    double ry_sq_;
    double width_scale_;  // (rx / ry)^2
    double height_scale_; // (ry / rx)^2
    // The mirrored picture's columns and rows, and where its pixel (0, 0)
    // would lie, counted in pixels from the picture's first.
    int col_lo_;
    int col_hi_;
    int row_lo_;
    int row_hi_;
    std::ptrdiff_t origin_;
    std::ptrdiff_t row_step_;
    std::ptrdiff_t col_step_;
};

} // namespace stelovir
