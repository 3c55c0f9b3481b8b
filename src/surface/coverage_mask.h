#pragma once

#include "surface/pixel_view.h"

#include <cstdint>
#include <vector>

namespace stelovir {

// How much of each pixel a rendered shape covers: 0 leaves the picture alone,
// 255 covers a pixel fully. Rows of `width` bytes, and the stretches of each
// row that cover anything, so that drawing skips the empty space between
// glyphs.
struct CoverageMask {
    struct Run {
        int y;
        int x0;
        int x1; // one past the last
    };

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
    std::vector<Run> runs;

    // Finds the runs once the coverage is filled in.
    void index_runs() {
        runs.clear();
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* row = coverage.data() + static_cast<std::ptrdiff_t>(y) * width;
            for (int x = 0; x < width;) {
                if (row[x] == 0) {
                    ++x;
                    continue;
                }
                const int x0 = x;
                while (x < width && row[x] != 0)
                    ++x;
                runs.push_back({y, x0, x});
            }
        }
    }
};

// Moves a pixel from p towards p AND mask by a / 255, rounded, in every
// channel. Two channels are worked at once in 16-bit lanes; the share never
// exceeds its lane, so no borrow crosses between them.
constexpr std::uint32_t blend_pixel(std::uint32_t p, std::uint32_t a, std::uint32_t mask) {
    const std::uint32_t drop = p - (p & mask);
    const auto share = [a](std::uint32_t lanes) {
        std::uint32_t t = lanes * a + 0x00800080u;
        t += (t >> 8) & 0x00FF00FFu;
        return (t >> 8) & 0x00FF00FFu;
    };
    return p - (share(drop & 0x00FF00FFu) | (share((drop >> 8) & 0x00FF00FFu) << 8));
}

// Draws a coverage mask with its top-left corner at pixel (left, top),
// clipped to the picture: pixel := pixel - a * (pixel - (pixel AND mask)).
inline void blend_coverage(const PixelView& view, int left, int top, const CoverageMask& cover,
                           std::uint32_t mask) {
    for (const CoverageMask::Run& run : cover.runs) {
        const int y = top + run.y;
        if (y < 0 || y >= view.height)
            continue;
        const int x0 = std::max(left + run.x0, 0);
        const int x1 = std::min(left + run.x1, view.width);
        const std::uint8_t* a_row =
            cover.coverage.data() + static_cast<std::ptrdiff_t>(run.y) * cover.width - left;
        std::uint32_t* row = view.pixels + static_cast<std::ptrdiff_t>(y) * view.stride;
        for (int x = x0; x < x1; ++x)
            row[x] = blend_pixel(row[x], a_row[x], mask);
    }
}

} // namespace stelovir
