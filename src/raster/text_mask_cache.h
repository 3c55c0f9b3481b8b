#pragma once

#include "pixels/coverage_mask.h"

#include <QFont>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stelovir {

// Renders lines of text in the picture's font at one scale and keeps the last
// few, since every redraw prints the same caption lines again.
class TextMaskCache {
public:
    // The font is a sans-serif of 8 points at 96 dots per inch, scaled so that
    // a millimetre is `pixels_per_mm` pixels.
    explicit TextMaskCache(double pixels_per_mm);

    // The coverage of one line of UTF-8 text, rendered on first use, with its
    // pixels blended with `ink` over the plain `background` at hand. Its
    // top-left corner is the top of the line at the start of the text.
    const CoverageMask& mask(std::string_view text, std::uint32_t background, std::uint32_t ink);

    // The height of a line in pixels: how far Print moves down.
    double line_height_px();

private:
    struct Entry {
        std::string text;
        CoverageMask mask;
        std::uint64_t last_use = 0;
    };

    static constexpr std::size_t capacity = 16;

    void ensure_font();
    CoverageMask render(std::string_view text) const;

    double pixels_per_mm_;
    bool font_ready_ = false;
    QFont font_;
    double line_height_px_ = 0;
    double ascent_px_ = 0;
    std::vector<Entry> entries_;
    std::uint64_t clock_ = 0;
};

} // namespace stelovir
