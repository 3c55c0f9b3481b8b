#pragma once

#include <QRect>

namespace stelovir {

// The layout is given in twips, 1/1440 inch: 15 to a pixel at 96 dpi.
constexpr int twips_to_px(int twips) {
    return (twips + 7) / 15;
}

constexpr QRect twips_rect(int left, int top, int width, int height) {
    return {twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height)};
}

} // namespace stelovir
