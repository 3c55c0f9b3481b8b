#include "generator/art.h"
#include "generator/art_canvas.h"
#include "generator/palette_image.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QStringList>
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

// The silhouette in the dive, nose down to the lower left, and how it is
// fitted into the 32-unit square with a margin.
struct DivingAircraft {
    QPainterPath shape;
    QPointF centre;
    double scale;
};

DivingAircraft diving_aircraft() {
    QTransform dive;
    dive.rotate(32);
    const QPainterPath shape = dive.map(aircraft_outline());
    const QRectF box = shape.boundingRect();
    constexpr double room = 28;
    return {shape, box.center(), room / std::max(box.width(), box.height())};
}

const QColor ground_top(222, 211, 178);
const QColor ground_bottom(250, 247, 235);
const QColor silhouette(40, 42, 48);

QString number(double value) {
    return QString::number(value, 'g', 8);
}

// The path as SVG path data.
QString path_data(const QPainterPath& path) {
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString point = number(e.x) + QLatin1Char(' ') + number(e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            parts << QStringLiteral("M ") + point;
            break;
        case QPainterPath::LineToElement:
            parts << QStringLiteral("L ") + point;
            break;
        case QPainterPath::CurveToElement:
            parts << QStringLiteral("C ") + point;
            break;
        case QPainterPath::CurveToDataElement:
            parts << point;
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

// A dark aircraft diving steeply toward the lower left on a beige ground
// that lightens downwards.
QImage draw_icon(double scale) {
    ArtCanvas canvas(32, 32, scale);
    QPainter& p = canvas.painter();
    QLinearGradient ground(0, 0, 0, 32);
    ground.setColorAt(0, ground_top);
    ground.setColorAt(1, ground_bottom);
    p.fillRect(QRectF(0, 0, 32, 32), ground);

    const DivingAircraft aircraft = diving_aircraft();
    p.translate(16, 16);
    p.scale(aircraft.scale, aircraft.scale);
    p.translate(-aircraft.centre);
    p.setPen(Qt::NoPen);
    p.setBrush(silhouette);
    p.drawPath(aircraft.shape);

    return to_palette_image(canvas.finish());
}

QByteArray icon_svg() {
    const DivingAircraft aircraft = diving_aircraft();
    const QString fill_rule = aircraft.shape.fillRule() == Qt::WindingFill
                                  ? QStringLiteral("nonzero")
                                  : QStringLiteral("evenodd");
    const QString svg =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!-- Stelovir: an aircraft in a steep dive, nose to the lower left, on a beige\n"
            "     ground that lightens toward the bottom. Written by stelovir_images. -->\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
            "viewBox=\"0 0 32 32\">\n"
            "  <defs>\n"
            "    <linearGradient id=\"ground\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
            "      <stop offset=\"0\" stop-color=\"%1\"/>\n"
            "      <stop offset=\"1\" stop-color=\"%2\"/>\n"
            "    </linearGradient>\n"
            "  </defs>\n"
            "  <rect width=\"32\" height=\"32\" fill=\"url(#ground)\"/>\n"
            "  <path transform=\"translate(16 16) scale(%3) translate(%4 %5)\" fill=\"%6\"\n"
            "        fill-rule=\"%7\" d=\"%8\"/>\n"
            "</svg>\n")
            .arg(ground_top.name(), ground_bottom.name(), number(aircraft.scale),
                 number(-aircraft.centre.x()), number(-aircraft.centre.y()), silhouette.name(),
                 fill_rule, path_data(aircraft.shape));
    return svg.toUtf8();
}

} // namespace stelovir
