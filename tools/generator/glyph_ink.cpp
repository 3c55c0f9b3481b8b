/*
 * Turns a yes-or-no shape test into a small indexed picture by counting the inked sample points in
 * each pixel. The count picks one of four fixed colour table entries, so edges get no smooth range
 * of greys.
 */
#include "generator/glyph_ink.h"

#include "generator/art_colours.h"

#include <cmath>

namespace stelovir {

namespace {
constexpr int samples = 16; // per final pixel side
}

QImage inked_glyph(int size, double scale, const std::function<bool(double, double)>& inked) {
    const int pixels = static_cast<int>(std::lround(size * scale));
    QImage image(pixels, pixels, QImage::Format_Indexed8);
    image.setColorTable({clear_ground, qRgb(0, 0, 0), qRgba(0, 0, 0, 152), qRgba(0, 0, 0, 82)});
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            int count = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const double u = (x + (sx + 0.5) / samples) / scale;
                    const double v = (y + (sy + 0.5) / samples) / scale;
                    count += inked(u, v) ? 1 : 0;
                }
            }
            const double cover = static_cast<double>(count) / (samples * samples);
            // Of the 256 samples, 192 or more give full black, 116 to 191 the stronger partial
            // black, 47 to 115 the weaker one, and fewer leave the pixel clear.
            const uint index = cover >= 0.75 ? 1 : cover >= 0.45 ? 2 : cover >= 0.18 ? 3 : 0;
            image.setPixel(x, y, index);
        }
    }
    return image;
}

} // namespace stelovir
