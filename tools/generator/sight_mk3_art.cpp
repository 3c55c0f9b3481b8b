#include "generator/art.h"
#include "generator/art_canvas.h"
#include "generator/art_colours.h"
#include "generator/art_shading.h"
#include "generator/palette_image.h"

#include <QPainterPath>

namespace stelovir {

// A long thin telescopic sight lying across the picture and running out on
// the right, a small lug near its left end and an upright knob midway.
QImage draw_sight_mk3(double scale) {
    ArtCanvas canvas(87, 60, scale);
    QPainter& p = canvas.painter();
    const QColor grey(128, 128, 126);
    const QPen edge(QColor(62, 62, 60), 0.5);

    // Shadow under the tube.
    QLinearGradient shadow(0, 39, 0, 44);
    shadow.setColorAt(0, shadow_colour(66));
    shadow.setColorAt(1, shadow_colour(0));
    p.fillRect(QRectF(8, 39, 80, 5), shadow);

    // Upright knob: stem, collar and a ribbed cap.
    p.setPen(edge);
    p.setBrush(upright_shade(41, 47, grey));
    p.drawRect(QRectF(41, 15, 6, 13));
    p.setBrush(upright_shade(38.5, 49.5, grey));
    p.drawRoundedRect(QRectF(38.5, 9, 11, 7), 1, 1);
    p.setPen(QPen(QColor(80, 80, 78), 0.4));
    for (double x = 40; x < 49; x += 1.5) {
        p.drawLine(QPointF(x, 9.5), QPointF(x, 15.5));
    }
    p.setPen(edge);
    p.setBrush(upright_shade(39.5, 48.5, grey));
    p.drawRect(QRectF(39.5, 25, 9, 4));

    // Small lug on top near the left end.
    p.setBrush(upright_shade(16, 21, grey));
    p.drawRect(QRectF(16, 25.5, 5, 4));

    // The tube, running past the right edge.
    p.setBrush(cylinder_shade(29, 38, grey));
    p.drawRect(QRectF(9, 29, 80, 9));
    // Eyepiece ring at the left end.
    p.setBrush(cylinder_shade(27, 40, grey.darker(115)));
    p.drawRoundedRect(QRectF(4, 27, 7, 13), 1, 1);
    p.setBrush(QColor(58, 58, 56));
    p.drawRect(QRectF(3, 28, 1.5, 11));
    // Bands along the tube.
    p.setBrush(cylinder_shade(28.4, 38.6, grey));
    for (const double x : {30.0, 60.0, 76.0}) {
        p.drawRect(QRectF(x, 28.4, 2.5, 10.2));
    }

    return to_palette_image(canvas.finish());
}

} // namespace stelovir
