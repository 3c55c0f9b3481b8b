#include "resources/generator/art.h"
#include "resources/generator/art_canvas.h"
#include "resources/generator/palette_image.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>

namespace stelovir {

namespace {

// A dive bomber seen from above, nose toward +y, in pixels. The nose end is
// drawn a little larger than the tail, as when the aircraft dives away from
// the viewer.
QPainterPath aircraft_outline() {
    QPainterPath body;
    // Fuselage from the cowling back to the tail.
    body.moveTo(-2.6, 13);
    body.cubicTo(-2.8, 6, -2.4, -2, -1.6, -8);
    body.lineTo(-0.9, -14);
    body.lineTo(0.9, -14);
    body.lineTo(1.6, -8);
    body.cubicTo(2.4, -2, 2.8, 6, 2.6, 13);
    body.closeSubpath();

    QPainterPath parts;
    // Wings, broad and tapering to rounded tips.
    parts.moveTo(-2, 7);
    parts.lineTo(-13, 4.5);
    parts.cubicTo(-15.5, 4, -15.5, 0.5, -13.5, 0.6);
    parts.lineTo(-2, 0);
    parts.lineTo(2, 0);
    parts.lineTo(13.5, 0.6);
    parts.cubicTo(15.5, 0.5, 15.5, 4, 13, 4.5);
    parts.lineTo(2, 7);
    parts.closeSubpath();
    // Tailplane.
    parts.moveTo(-1, -9.5);
    parts.lineTo(-6, -10.8);
    parts.cubicTo(-7.2, -11.2, -7.2, -13.2, -6, -13.2);
    parts.lineTo(6, -13.2);
    parts.cubicTo(7.2, -13.2, 7.2, -11.2, 6, -10.8);
    parts.lineTo(1, -9.5);
    parts.closeSubpath();
    // Propeller across the nose.
    parts.addRoundedRect(QRectF(-6, 13.4, 12, 1.3), 0.6, 0.6);
    parts.addEllipse(QPointF(0, 13.6), 1.4, 1.6);

    return body.united(parts);
}

} // namespace

// A dark aircraft diving steeply toward the lower left on a beige ground
// that lightens downwards.
QImage draw_icon() {
    ArtCanvas canvas(32, 32);
    QPainter& p = canvas.painter();
    QLinearGradient ground(0, 0, 0, 32);
    ground.setColorAt(0, QColor(222, 211, 178));
    ground.setColorAt(1, QColor(250, 247, 235));
    p.fillRect(QRectF(0, 0, 32, 32), ground);

    // Nose down to the lower left, fitted into the square with a margin.
    QTransform dive;
    dive.rotate(32);
    const QPainterPath shape = dive.map(aircraft_outline());
    const QRectF box = shape.boundingRect();
    constexpr double room = 28;
    const double scale = room / std::max(box.width(), box.height());
    p.translate(16, 16);
    p.scale(scale, scale);
    p.translate(-box.center());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 42, 48));
    p.drawPath(shape);

    return to_palette_image(canvas.finish());
}

} // namespace stelovir
