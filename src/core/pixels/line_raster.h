#pragma once

#include "pixels/pixel_view.h"

namespace stelovir {

// A one-pixel segment between two points given in pixels, both end pixels
// included, each pixel masked with `mask`. The segment is clipped to the
// picture first, so only its visible part costs anything; a segment with a
// coordinate that is not finite is skipped.
void draw_line(const PixelView& view, double x1, double y1, double x2, double y2,
               std::uint32_t mask);

} // namespace stelovir
