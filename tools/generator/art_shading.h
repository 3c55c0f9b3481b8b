#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QRectF>

namespace stelovir {

// The shading of a metal cylinder lying along x: dark below, a bright band
// a little above the axis, a darker rim on top.
inline QLinearGradient cylinder_shade(double top, double bottom, const QColor& base) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.0, base.darker(135));
    g.setColorAt(0.25, base.lighter(150));
    g.setColorAt(0.45, base.lighter(115));
    g.setColorAt(0.85, base.darker(160));
    g.setColorAt(1.0, base.darker(210));
    return g;
}

// The same for a cylinder standing upright (light from the upper left).
inline QLinearGradient upright_shade(double left, double right, const QColor& base) {
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.0, base.darker(140));
    g.setColorAt(0.3, base.lighter(145));
    g.setColorAt(0.6, base);
    g.setColorAt(1.0, base.darker(200));
    return g;
}

} // namespace stelovir
