#pragma once

#include <QColor>
#include <QRgb>

namespace stelovir {

// The ground of the window's pictures: clear, so that each sits on whatever
// face colour the platform gives the window. The icon paints a ground of its
// own over it.
inline constexpr QRgb clear_ground = qRgba(0, 0, 0, 0);

// A shadow cast on the ground: it darkens whatever lies beneath by `alpha`.
inline QColor shadow_colour(int alpha) {
    return QColor(0, 0, 0, alpha);
}

} // namespace stelovir
