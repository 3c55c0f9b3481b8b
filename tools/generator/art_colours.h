#pragma once

#include "surface/colour.h"

#include <QColor>
#include <QRgb>

namespace stelovir {

// The flat ground of every picture: the face colour the sight picture uses too.
inline constexpr QRgb image_background =
    qRgb(red_of(colours::face), green_of(colours::face), blue_of(colours::face));

// That ground with the given opacity, for shadows that fade into it.
inline QColor image_background_colour(int alpha = 255) {
    QColor colour = QColor::fromRgb(image_background);
    colour.setAlpha(alpha);
    return colour;
}

} // namespace stelovir
