#pragma once

#include "surface/colour.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace stelovir {

// One thing drawn in a vector picture, in millimetres, x to the right, y down.
struct Mark {
    enum class Kind {
        line,            // from a to b
        ellipse_outline, // centre a, semi-axes rx and ry
        ellipse_fill,    // the inside of that ellipse
        arc,             // of the circle about a with radius rx, from angle start
                         // counter-clockwise through sweep (radians)
        text,            // text with its baseline starting at a
        region,          // the area of region, filled
    };

    Kind kind = Kind::line;
    Colour colour = colours::black;
    QPointF a;
    QPointF b;
    double rx = 0;
    double ry = 0;
    double start = 0;
    double sweep = 0;
    QString text;
    QPainterPath region;
    QRectF bounds; // what it covers, pen included

    bool same_drawing(const Mark& other) const;
};

inline QColor to_qcolor(Colour c) {
    return QColor(static_cast<int>(red_of(c)), static_cast<int>(green_of(c)),
                  static_cast<int>(blue_of(c)));
}

// The width of every line: one pixel of the window's picture, 1/96 inch.
inline constexpr double pen_width_mm = 25.4 / 96;

// Marks of each kind, their bounds worked out, pen included.
Mark line_mark(Colour colour, QPointF from, QPointF to);
Mark ellipse_mark(Mark::Kind kind, Colour colour, QPointF centre, double rx, double ry);
Mark arc_mark(Colour colour, QPointF centre, double radius, double start, double sweep);
Mark text_mark(Colour colour, QPointF baseline, const QString& text, const QRectF& ink);
Mark region_mark(Colour colour, const QPainterPath& region);

// The mark's line or curve, or the outline of its area.
QPainterPath path_of(const Mark& mark);

// The area a mark covers: the pen's sweep along a line or curve, the inside
// of a fill or region. Text covers no area here: it is always black.
QPainterPath area_of(const Mark& mark);

} // namespace stelovir
