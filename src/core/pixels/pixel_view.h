#pragma once

#include "surface/colour.h"

#include <algorithm>
#include <cstdint>

namespace stelovir {

// A picture's pixels as 32-bit words 0xAARRGGBB, rows `stride` words apart.
// Every write goes through the mask pen: the pixel becomes pixel AND mask.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;

    bool contains(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(height);
    }

    void mask(int x, int y, std::uint32_t m) const {
        if (contains(x, y))
            pixels[static_cast<std::ptrdiff_t>(y) * stride + x] &= m;
    }

    // Masks pixels x0..x1 (both included) of row y, clipped to the picture.
    void mask_span(int y, int x0, int x1, std::uint32_t m) const {
        if (y < 0 || y >= height)
            return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, width - 1);
        std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = x0; x <= x1; ++x)
            row[x] &= m;
    }
};

// The pixel word a colour masks with; the alpha byte is kept.
constexpr std::uint32_t pixel_mask(Colour c) {
    return 0xFF000000u | (red_of(c) << 16) | (green_of(c) << 8) | blue_of(c);
}

// floor(v) and ceil(v) of a finite coordinate in pixels, kept within [lo, hi]
// so that far-away values neither overflow an int nor cost a long loop. Once
// shifted to be non-negative, truncation is floor: cheaper than std::floor,
// which every outline row needs several times.
inline int floor_index(double v, int lo, int hi) {
    return lo + static_cast<int>(std::min(std::max(v, double(lo)), double(hi)) - lo);
}
inline int ceil_index(double v, int lo, int hi) {
    return -floor_index(-v, -hi, -lo);
}

} // namespace stelovir
