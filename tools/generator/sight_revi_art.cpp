#include "generator/art.h"
#include "generator/art_canvas.h"
#include "generator/art_colours.h"
#include "generator/art_shading.h"
#include "generator/palette_image.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace stelovir {

// A reflector sight in muted tones: a compact body, the round lamp housing
// on its right and a large glass plate tilted up on top.
QImage draw_sight_revi(double scale) {
    ArtCanvas canvas(87, 60, scale);
    QPainter& p = canvas.painter();
    const QColor metal(112, 112, 106);
    const QColor edge(58, 58, 55);

    // Soft shadow on the ground.
    QRadialGradient shadow(QPointF(44, 55), 36);
    shadow.setColorAt(0, shadow_colour(92));
    shadow.setColorAt(1, shadow_colour(0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.save();
    p.translate(44, 55);
    p.scale(1, 0.12);
    p.drawEllipse(QPointF(0, 0), 38, 38);
    p.restore();

    // Glass plate: tilted back, greenish and half clear, with a frame foot.
    QPainterPath glass;
    glass.moveTo(21, 33);
    glass.lineTo(57, 33);
    glass.lineTo(50, 3);
    glass.lineTo(13, 3);
    glass.closeSubpath();
    QLinearGradient tint(13, 3, 55, 33);
    tint.setColorAt(0, QColor(196, 206, 200));
    tint.setColorAt(0.45, QColor(222, 230, 224));
    tint.setColorAt(0.55, QColor(176, 188, 182));
    tint.setColorAt(1, QColor(150, 160, 156));
    p.setBrush(tint);
    p.setPen(QPen(QColor(120, 128, 124), 0.7));
    p.drawPath(glass);
    // Reflected streaks.
    p.setPen(QPen(QColor(246, 248, 244), 1.0));
    p.drawLine(QPointF(24, 27), QPointF(32, 8));
    p.setPen(QPen(QColor(240, 244, 240), 0.6));
    p.drawLine(QPointF(29, 28), QPointF(36, 12));

    // Body: front and top faces.
    p.setPen(QPen(edge, 0.6));
    p.setBrush(QColor(146, 145, 137));
    QPainterPath top;
    top.moveTo(12, 37);
    top.lineTo(56, 37);
    top.lineTo(60, 32);
    top.lineTo(17, 32);
    top.closeSubpath();
    p.drawPath(top);
    // Plate holder along the top.
    p.setBrush(QColor(84, 84, 80));
    p.drawRect(QRectF(19, 31, 38, 3));
    QLinearGradient front(0, 37, 0, 53);
    front.setColorAt(0, metal.lighter(112));
    front.setColorAt(1, metal.darker(150));
    p.setBrush(front);
    p.drawRoundedRect(QRectF(12, 37, 46, 16), 1.2, 1.2);
    // Seam, screws and the dimmer knob on the front.
    p.setPen(QPen(edge, 0.5));
    p.drawLine(QPointF(13, 44), QPointF(57, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 56));
    for (const double x : {16.0, 54.0}) {
        p.drawEllipse(QPointF(x, 40.5), 0.9, 0.9);
        p.drawEllipse(QPointF(x, 49.5), 0.9, 0.9);
    }
    QRadialGradient knob(QPointF(24, 47), 4.5, QPointF(22.8, 45.8));
    knob.setColorAt(0, QColor(170, 168, 160));
    knob.setColorAt(1, QColor(52, 52, 50));
    p.setBrush(knob);
    p.drawEllipse(QPointF(24, 48), 3.6, 3.6);

    // Lamp housing: a drum seen end on, on the right of the body.
    const QPointF drum(66, 42);
    QRadialGradient rim(drum, 13, QPointF(62, 37));
    rim.setColorAt(0, QColor(168, 167, 158));
    rim.setColorAt(0.7, metal);
    rim.setColorAt(1, QColor(66, 66, 62));
    p.setPen(QPen(edge, 0.6));
    p.setBrush(rim);
    p.drawEllipse(drum, 12.5, 12.5);
    QRadialGradient cap(drum, 8, QPointF(69, 46));
    cap.setColorAt(0, QColor(150, 149, 141));
    cap.setColorAt(1, QColor(86, 86, 82));
    p.setBrush(cap);
    p.drawEllipse(drum, 8, 8);
    p.setBrush(QColor(70, 70, 66));
    p.drawEllipse(drum, 2.6, 2.6);
    p.setPen(QPen(QColor(196, 195, 186), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(drum.x() - 10.5, drum.y() - 10.5, 21, 21), 100 * 16, 70 * 16);

    return to_palette_image(canvas.finish());
}

} // namespace stelovir
