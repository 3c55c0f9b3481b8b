#pragma once

#include <cmath>

namespace stelovir {

// The sight picture at 96 dots per inch: 4995 x 4860 twips, 333 x 324 pixels.
inline constexpr int sight_width_px = 333;
inline constexpr int sight_height_px = 324;
inline constexpr double pixels_per_mm_at_96_dpi = 96.0 / 25.4;
// Its size in millimetres, whatever the resolution.
inline constexpr double sight_width_mm = sight_width_px / pixels_per_mm_at_96_dpi;
inline constexpr double sight_height_mm = sight_height_px / pixels_per_mm_at_96_dpi;

// The sight picture in pixels at some resolution: its size, rounded up to
// whole pixels, and how many pixels make a millimetre.
struct PictureSize {
    int width_px = sight_width_px;
    int height_px = sight_height_px;
    double pixels_per_mm = pixels_per_mm_at_96_dpi;
    bool operator==(const PictureSize&) const = default;
};

// At `ratio` times 96 dots per inch: a screen's device pixel ratio.
inline PictureSize picture_size_at_ratio(double ratio) {
    return {.width_px = static_cast<int>(std::ceil(sight_width_px * ratio)),
            .height_px = static_cast<int>(std::ceil(sight_height_px * ratio)),
            .pixels_per_mm = pixels_per_mm_at_96_dpi * ratio};
}

// At a resolution in dots per inch.
inline PictureSize picture_size_at_dpi(int dots_per_inch) {
    return picture_size_at_ratio(dots_per_inch / 96.0);
}

// A resolution as an image file records it: dots per metre, rounded (3780
// for 96 dots per inch).
inline int dots_per_metre(int dots_per_inch) {
    return static_cast<int>(std::lround(dots_per_inch / 0.0254));
}

} // namespace stelovir
