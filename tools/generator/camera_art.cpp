#include "generator/art.h"
#include "generator/art_canvas.h"
#include "generator/palette_image.h"

#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

namespace stelovir {

// A black camera seen from the front: flash unit on top, grey lens ring, a
// pale rim round it.
QImage draw_camera(double scale) {
    ArtCanvas canvas(32, 32, scale);
    QPainter& p = canvas.painter();

    const QColor black(10, 10, 12);
    // A pale rim round the camera's outline, which shows its shape on a
    // dark face and blends into a light one.
    p.setPen(QPen(QColor(220, 220, 220), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(12.5, 7.5, 7, 3));
    p.drawRoundedRect(QRectF(10, 3, 12, 5.5), 1.2, 1.2);
    p.drawRoundedRect(QRectF(4, 8.5, 4.5, 2.5), 0.8, 0.8);
    p.drawRoundedRect(QRectF(1.5, 10, 29, 18.5), 2.5, 2.5);
    p.setPen(Qt::NoPen);

    // Flash unit on a short neck, with its pale window.
    p.setBrush(black);
    p.drawRect(QRectF(12.5, 7.5, 7, 3));
    p.drawRoundedRect(QRectF(10, 3, 12, 5.5), 1.2, 1.2);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(11.5, 4.5, 9, 2.5));
    // Shutter button.
    p.setBrush(black);
    p.drawRoundedRect(QRectF(4, 8.5, 4.5, 2.5), 0.8, 0.8);
    // Body.
    p.drawRoundedRect(QRectF(1.5, 10, 29, 18.5), 2.5, 2.5);
    // Lens: grey ring, black glass with a small glint.
    const QPointF lens(16, 19.5);
    p.setBrush(QColor(150, 150, 150));
    p.drawEllipse(lens, 7.5, 7.5);
    p.setBrush(QColor(80, 80, 80));
    p.drawEllipse(lens, 5.5, 5.5);
    p.setBrush(black);
    p.drawEllipse(lens, 4.5, 4.5);
    p.setBrush(QColor(235, 235, 235));
    p.drawEllipse(QPointF(14.3, 17.8), 1.2, 1.2);
    // Viewfinder window, top right of the body.
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(QRectF(24, 12, 4, 2.5));

    return to_palette_image(canvas.finish());
}

} // namespace stelovir
