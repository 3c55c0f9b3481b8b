#pragma once

#include <QFont>

namespace stelovir {

// The font of the picture's caption: DejaVu Sans of 8 points at 96 dots per
// inch, its size scaled by scale (a picture drawn at twice the resolution
// takes twice the points). Needs a running QGuiApplication.
QFont picture_font(double scale = 1);

} // namespace stelovir
