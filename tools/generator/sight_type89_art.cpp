#include "generator/art.h"
#include "generator/art_canvas.h"
#include "generator/art_colours.h"
#include "generator/art_shading.h"
#include "generator/palette_image.h"

#include <QPainterPath>

namespace stelovir {

namespace {

// A clamp round the tube, its foot hanging below.
void draw_clamp(QPainter& p, double x, const QColor& grey) {
    const QPen edge(QColor(60, 60, 58), 0.5);
    p.setPen(edge);
    p.setBrush(upright_shade(x + 1.2, x + 4.8, grey));
    p.drawRect(QRectF(x + 1.2, 30, 3.6, 14));
    p.setBrush(cylinder_shade(44, 48, grey));
    p.drawRoundedRect(QRectF(x - 4, 44, 14, 4), 0.8, 0.8);
    p.setBrush(cylinder_shade(18.5, 32.5, grey.darker(110)));
    p.drawRoundedRect(QRectF(x, 18.5, 6, 14), 1, 1);
    p.setBrush(QColor(70, 70, 68));
    p.drawEllipse(QPointF(x + 3, 16.8), 1.2, 1.2);
    p.drawRect(QRectF(x + 2.5, 17, 1, 2));
}

} // namespace

// A long telescopic sight lying across the picture and running out on the
// right, a conical eyepiece at its left end and two clamps with hanging feet.
QImage draw_sight_type89(double scale) {
    ArtCanvas canvas(87, 60, scale);
    QPainter& p = canvas.painter();
    const QColor grey(124, 126, 124);
    const QPen edge(QColor(60, 60, 58), 0.5);

    QLinearGradient shadow(0, 48, 0, 53);
    shadow.setColorAt(0, shadow_colour(63));
    shadow.setColorAt(1, shadow_colour(0));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(24, 48, 56, 5), shadow);

    // The tube.
    p.setPen(edge);
    p.setBrush(cylinder_shade(21, 30, grey));
    p.drawRect(QRectF(17, 21, 72, 9));

    // Conical eyepiece widening to the left, with its dark end face.
    QPainterPath cone;
    cone.moveTo(18, 21);
    cone.lineTo(5, 16);
    cone.lineTo(5, 35);
    cone.lineTo(18, 30);
    cone.closeSubpath();
    p.setBrush(cylinder_shade(16, 35, grey));
    p.drawPath(cone);
    p.setBrush(QColor(50, 50, 50));
    p.drawEllipse(QRectF(2.5, 16, 5, 19));
    p.setBrush(QColor(104, 112, 118));
    p.drawEllipse(QRectF(3.5, 20, 2.5, 10));

    draw_clamp(p, 33, grey);
    draw_clamp(p, 63, grey);

    return to_palette_image(canvas.finish());
}

} // namespace stelovir
