#pragma once

#include "surface/pixel_view.h"

#include <optional>

namespace stelovir {

// An axis-aligned ellipse in pixels: centre (cx, cy), horizontal semi-axis rx,
// vertical semi-axis ry. The drawing functions expect finite values with
// rx, ry >= 0 and work row by row over the picture's rows only, so a huge or
// far-away ellipse costs no more than the part of it that is visible.
struct PixelEllipse {
    double cx = 0;
    double cy = 0;
    double rx = 0;
    double ry = 0;
};

// Masks a connected one-pixel outline with `outline`: the pixels where the
// curve crosses a row's or a column's centre line, and those of its four
// extreme points, so that even a radius of 0 marks the centre pixel. With a
// `fill`, every pixel whose centre lies inside is masked with it as well (the
// mask pen makes the order of the two irrelevant).
void draw_ellipse(const PixelView& view, const PixelEllipse& e, std::uint32_t outline,
                  std::optional<std::uint32_t> fill);

// Masks the part of the outline of the circle (cx, cy, rx) that runs
// counter-clockwise from angle `start` to angle `end` (radians, angle 0 to the
// right, y down), including the pixels of both end points. An end below the
// start wraps through 0; ends a whole turn apart draw the full circle.
void outline_arc(const PixelView& view, const PixelEllipse& circle, double start, double end,
                 std::uint32_t mask);

} // namespace stelovir
