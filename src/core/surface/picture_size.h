#pragma once

namespace stelovir {

// The sight picture at 96 dots per inch: 4995 x 4860 twips, 333 x 324 pixels.
inline constexpr int sight_width_px = 333;
inline constexpr int sight_height_px = 324;
inline constexpr double pixels_per_mm_at_96_dpi = 96.0 / 25.4;
// 96 dots per inch as an image file records it: dots per metre, rounded.
inline constexpr int dots_per_metre_at_96_dpi = 3780;

} // namespace stelovir
