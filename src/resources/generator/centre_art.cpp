#include "resources/generator/art.h"
#include "resources/generator/art_colours.h"

#include <cmath>

namespace stelovir {

namespace {

constexpr int glyph_size = 15;
constexpr int samples = 16; // per pixel side
constexpr double ring_outer = 7.5;
constexpr double ring_inner = 5.5;
constexpr double disc_radius = 3.5;

// Share of the pixel (x, y) covered by the ring or the disc.
double ink_cover(int x, int y) {
    constexpr double centre = glyph_size / 2.0;
    int inked = 0;
    for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
            const double px = x + (sx + 0.5) / samples - centre;
            const double py = y + (sy + 0.5) / samples - centre;
            const double r = std::hypot(px, py);
            if (r <= disc_radius || (r >= ring_inner && r <= ring_outer)) {
                ++inked;
            }
        }
    }
    return static_cast<double>(inked) / (samples * samples);
}

} // namespace

// A ring filling the square around a disc, black with grey edge pixels.
QImage draw_centre() {
    QImage image(glyph_size, glyph_size, QImage::Format_Indexed8);
    image.setColorTable({image_background, qRgb(0, 0, 0), qRgb(96, 96, 96), qRgb(160, 160, 160)});
    for (int y = 0; y < glyph_size; ++y) {
        for (int x = 0; x < glyph_size; ++x) {
            const double cover = ink_cover(x, y);
            const uint index = cover >= 0.75 ? 1 : cover >= 0.45 ? 2 : cover >= 0.18 ? 3 : 0;
            image.setPixel(x, y, index);
        }
    }
    return image;
}

} // namespace stelovir
