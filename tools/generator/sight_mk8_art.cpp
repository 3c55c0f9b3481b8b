#include "generator/art.h"
#include "generator/art_canvas.h"
#include "generator/palette_image.h"

#include <QPainterPath>

namespace stelovir {

// A flat dark grey outline of a reflector sight head: a narrow stepped
// pedestal, a broader body with a short arm to the right and two parallel
// glass plates slanting up to the upper left. The window shows only the left
// 73 columns, so nothing is drawn right of them.
QImage draw_sight_mk8(double scale) {
    ArtCanvas canvas(87, 60, scale);
    QPainter& p = canvas.painter();

    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    // Pedestal, stepping in toward the top.
    shape.addRect(QRectF(24, 52, 26, 5));
    shape.addRect(QRectF(29, 46, 16, 6.5));
    shape.addRect(QRectF(33, 37, 8, 9.5));
    // Body and the arm with its end block.
    shape.addRoundedRect(QRectF(15, 25, 42, 12.5), 1.5, 1.5);
    shape.addRect(QRectF(56, 28.5, 10, 5));
    shape.addRoundedRect(QRectF(64.5, 26, 5, 10), 1, 1);
    // Plate holder on top of the body.
    shape.addRect(QRectF(20, 22.5, 26, 3));
    // Two parallel glass plates.
    for (const double base : {23.0, 35.0}) {
        QPainterPath plate;
        plate.moveTo(base, 23);
        plate.lineTo(base + 2.8, 23);
        plate.lineTo(base - 11.2, 3);
        plate.lineTo(base - 14, 3);
        plate.closeSubpath();
        shape.addPath(plate);
    }

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(72, 74, 78));
    p.drawPath(shape.simplified());

    return to_palette_image(canvas.finish());
}

} // namespace stelovir
