#pragma once

#include "pixels/pixel_ellipse.h"
#include "pixels/pixel_view.h"

#include <cstdint>
#include <optional>

namespace stelovir {

// The drawing functions expect finite values with rx, ry >= 0. They walk only
// the columns and rows that reach the picture, so a huge or far-away ellipse
// costs no more than the part of it that is visible, and the outline costs
// about its length in pixels.

// Masks a connected one-pixel outline with `outline`: one pixel where the
// curve crosses each column's centre line while it is flatter than 45
// degrees and each row's while it is steeper, and those of its four extreme
// points, so that even a radius of 0 marks the centre pixel. With a `fill`,
// every pixel whose centre lies inside is masked with it as well (the mask pen
// makes the order of the two irrelevant).
void draw_ellipse(const PixelView& view, const PixelEllipse& e, std::uint32_t outline,
                  std::optional<std::uint32_t> fill);

// Masks the part of the outline of the circle (cx, cy, rx) that runs
// counter-clockwise from angle `start` to angle `end` (radians, angle 0 to the
// right, y down), including the pixels of both end points. An end below the
// start wraps through 0; ends a whole turn apart draw the full circle.
void outline_arc(const PixelView& view, const PixelEllipse& circle, double start, double end,
                 std::uint32_t mask);

} // namespace stelovir
