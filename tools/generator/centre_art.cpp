#include "generator/art.h"
#include "generator/glyph_ink.h"

#include <cmath>

namespace stelovir {

namespace {

constexpr int glyph_size = 15;
constexpr double ring_outer = 7.5;
constexpr double ring_inner = 5.5;
constexpr double disc_radius = 3.5;

} // namespace

// A ring filling the square around a disc, black with grey edge pixels.
QImage draw_centre(double scale) {
    return inked_glyph(glyph_size, scale, [](double x, double y) {
        constexpr double centre = glyph_size / 2.0;
        const double r = std::hypot(x - centre, y - centre);
        return r <= disc_radius || (r >= ring_inner && r <= ring_outer);
    });
}

} // namespace stelovir
