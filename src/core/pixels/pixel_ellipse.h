#pragma once

namespace stelovir {

// An axis-aligned ellipse in pixels: centre (cx, cy), horizontal semi-axis rx,
// vertical semi-axis ry.
struct PixelEllipse {
    double cx = 0;
    double cy = 0;
    double rx = 0;
    double ry = 0;
};

} // namespace stelovir
