#pragma once

#include <QRgb>

namespace stelovir {

// The window's face colour: the flat ground of every picture.
inline constexpr QRgb image_background = qRgb(236, 233, 216);

} // namespace stelovir
