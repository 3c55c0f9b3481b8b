#pragma once

#include "pixels/pixel_view.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stelovir {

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

// How much of each pixel a rendered shape covers: 0 leaves the picture alone,
// 255 covers a pixel fully. Only the stretches of each row that cover anything
// are kept, so that drawing skips the empty space between glyphs.
struct CoverageMask {
    struct Run {
        int y;
        int x0;
        int x1;            // one past the last
        std::size_t first; // the index of its first pixel in `alpha`
    };

    int width = 0;
    int height = 0;
    std::vector<Run> runs;
    std::vector<std::uint8_t> alpha; // the runs' pixels, run after run

    // The runs' pixels blended with `ink` over a plain `background`, in the
    // order of `alpha`. Most of a caption lands on the plain background, and
    // those pixels need no arithmetic then.
    std::uint32_t background = 0;
    std::uint32_t ink = 0;
    std::vector<std::uint32_t> over_background;

    // The mask of `height` rows of `width` bytes each.
    static CoverageMask from_rows(int width, int height, const std::uint8_t* rows);

    // Makes `over_background` hold the blend over `background` with `ink`.
    void blend_over(std::uint32_t background_pixel, std::uint32_t ink_mask);
};

// Draws a coverage mask with its top-left corner at pixel (left, top),
// clipped to the picture: pixel := pixel - a * (pixel - (pixel AND ink)).
void blend_coverage(const PixelView& view, int left, int top, const CoverageMask& cover,
                    std::uint32_t ink);

} // namespace stelovir
