#pragma once

#include "surface/pixel_view.h"

#include <cstdint>

namespace stelovir {

// Draws a coverage mask (w x h bytes, row by row) with its top-left corner at
// pixel (left, top), clipped to the picture. Coverage a moves each channel
// from the pixel towards pixel AND colour by a / 255:
// pixel := pixel - a * (pixel - (pixel AND mask)).
inline void blend_coverage(const PixelView& view, int left, int top, const std::uint8_t* coverage,
                           int w, int h, std::uint32_t mask) {
    const int x0 = std::max(left, 0);
    const int y0 = std::max(top, 0);
    const int x1 = std::min(left + w, view.width);
    const int y1 = std::min(top + h, view.height);
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* a_row = coverage + static_cast<std::ptrdiff_t>(y - top) * w - left;
        std::uint32_t* row = view.pixels + static_cast<std::ptrdiff_t>(y) * view.stride;
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t a = a_row[x];
            if (a == 0)
                continue;
            const std::uint32_t p = row[x];
            const std::uint32_t drop = p - (p & mask); // per channel, no borrow between them
            std::uint32_t out = p & 0xFF000000u;
            for (int shift = 0; shift < 24; shift += 8) {
                const std::uint32_t c = (p >> shift) & 0xFF;
                const std::uint32_t d = (drop >> shift) & 0xFF;
                out |= (c - (d * a + 127) / 255) << shift;
            }
            row[x] = out;
        }
    }
}

} // namespace stelovir
