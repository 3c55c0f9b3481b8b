/*
 * Paints a wide 320 x 60 strip with three motifs side by side and reduces it to a palette picture.
 * One shared painter passes through a helper for each motif, so pen, brush and transform carry
 * over from call to call. The sheet and the keypad are drawn in tilted coordinates of their own
 * and put the transform back afterwards. The aircraft is drawn straight in the strip's coordinates
 * and relies on that.
 */
#include "generator/art.h"
#include "generator/art_canvas.h"
#include "generator/palette_image.h"
#include "generator/pen_lettering.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <numbers>

namespace stelovir {

namespace {

// A white five-pointed star of outer radius r around c.
QPolygonF star(QPointF c, double r) {
    // Ten corners, 36 degrees apart, alternate between the outer radius and 0.382 of it. The first
    // angle is -90 degrees, which points up because y grows downwards: for c = (37, 31.5) and r =
    // 4.3 the first point is (37, 27.2).
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? r : r * 0.382;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        points << QPointF(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
    }
    return points;
}

// Grey single-engine dive bomber in side view flying to the right.
void draw_aircraft(QPainter& p) {
    const QPen outline(QColor(64, 68, 74), 0.5);

    // Tailplane and far-side details first, behind the fuselage.
    p.setPen(outline);
    p.setBrush(QColor(138, 143, 150));
    QPainterPath tailplane;
    tailplane.moveTo(10, 30);
    tailplane.lineTo(28, 29.5);
    tailplane.lineTo(27, 33);
    tailplane.lineTo(8, 33.5);
    tailplane.closeSubpath();
    p.drawPath(tailplane);

    // Fuselage.
    QPainterPath body;
    body.moveTo(100, 25);
    body.cubicTo(92, 23.5, 86, 23, 82, 23);
    body.lineTo(50, 23.5);
    body.cubicTo(36, 25, 22, 27, 10, 28.5);
    body.lineTo(8, 29.5);
    body.lineTo(9, 32.5);
    body.cubicTo(26, 35, 42, 39, 62, 39.5);
    body.cubicTo(80, 39.8, 92, 38.5, 100, 36);
    body.closeSubpath();
    // Gradient coordinates are those of the strip, not of the shape being filled. The fin reuses
    // this brush, and the part of it above y = 23 takes the first, lightest colour throughout.
    QLinearGradient skin(0, 23, 0, 40);
    skin.setColorAt(0, QColor(186, 190, 196));
    skin.setColorAt(0.45, QColor(156, 161, 168));
    skin.setColorAt(1, QColor(112, 117, 124));
    p.setBrush(skin);
    p.drawPath(body);

    // Fin and rudder.
    QPainterPath fin;
    fin.moveTo(28, 26.6);
    fin.cubicTo(22, 22, 16, 14, 13, 9);
    fin.cubicTo(10, 8.5, 7, 9.5, 6.5, 12);
    fin.lineTo(8, 29.5);
    fin.lineTo(10, 28.5);
    fin.closeSubpath();
    p.setBrush(skin);
    p.drawPath(fin);
    p.setPen(QPen(QColor(96, 100, 106), 0.4));
    p.drawLine(QPointF(12.5, 10), QPointF(14, 27.6));

    // Engine cowling and spinner.
    QPainterPath cowl;
    cowl.moveTo(92, 23.9);
    cowl.cubicTo(97, 24.2, 101, 25, 103, 26.5);
    cowl.lineTo(103, 35);
    cowl.cubicTo(100, 37, 96, 38, 92, 38.6);
    cowl.closeSubpath();
    QLinearGradient cowl_shade(0, 24, 0, 39);
    cowl_shade.setColorAt(0, QColor(170, 174, 180));
    cowl_shade.setColorAt(1, QColor(98, 102, 108));
    p.setPen(outline);
    p.setBrush(cowl_shade);
    p.drawPath(cowl);
    p.setBrush(QColor(90, 92, 96));
    QPainterPath spinner;
    spinner.moveTo(103, 27);
    spinner.cubicTo(106, 27.5, 108.5, 29.5, 109, 30.8);
    spinner.cubicTo(108.5, 32, 106, 34, 103, 34.5);
    spinner.closeSubpath();
    p.drawPath(spinner);
    // Propeller: a faint disc and the two blades caught in motion.
    p.setPen(Qt::NoPen);
    // The disc is partly transparent, so what was painted before shows through it. It comes before
    // the blades, which lie within its height of 11.8 to 49.8 and leave a gap from 29 to 32.6 at
    // the spinner.
    p.setBrush(QColor(160, 164, 170, 90));
    p.drawEllipse(QPointF(105.5, 30.8), 2.2, 19);
    p.setBrush(QColor(60, 62, 66));
    p.drawRoundedRect(QRectF(104.6, 13, 1.8, 16), 0.9, 0.9);
    p.drawRoundedRect(QRectF(104.6, 32.6, 1.8, 16), 0.9, 0.9);
    // Exhaust stubs.
    p.setBrush(QColor(70, 60, 56));
    p.drawRect(QRectF(88, 31, 3, 1.2));
    p.drawRect(QRectF(88, 33, 3, 1.2));

    // Long two-seat canopy with its frames.
    QPainterPath canopy;
    canopy.moveTo(50, 23.6);
    canopy.cubicTo(52, 19.5, 54, 17.2, 58, 17);
    canopy.lineTo(76, 16.6);
    canopy.cubicTo(79, 16.8, 82, 19.5, 84, 23.1);
    canopy.closeSubpath();
    QLinearGradient glass(0, 16.6, 0, 23.6);
    glass.setColorAt(0, QColor(214, 226, 234));
    glass.setColorAt(1, QColor(132, 150, 164));
    p.setPen(outline);
    p.setBrush(glass);
    p.drawPath(canopy);
    p.setPen(QPen(QColor(80, 84, 90), 0.6));
    // Each frame leans a little, its foot 0.3 further back than its top. The frames end at y =
    // 23.4, close to the lower edge of the glass.
    for (const double x : {57.0, 64.0, 70.0, 77.0}) {
        p.drawLine(QPointF(x, 17.2), QPointF(x - 0.3, 23.4));
    }
    // The two crew heads.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 64, 58));
    p.drawEllipse(QPointF(73.5, 20.6), 1.5, 1.7);
    p.drawEllipse(QPointF(60.5, 20.8), 1.5, 1.7);

    // Wing, low on the fuselage, seen a little from below, with the
    // perforated dive brakes along its trailing edge.
    QPainterPath wing;
    // The wing reaches up to y = 36 while the fuselage goes down to about 39.5, so it has to be
    // painted after the fuselage to cover the overlap.
    wing.moveTo(47, 36.5);
    wing.lineTo(84, 36);
    wing.cubicTo(85.5, 36.6, 85.5, 37.6, 84.5, 38.4);
    wing.lineTo(77, 45.2);
    wing.cubicTo(76, 46, 58, 46.2, 57, 45.4);
    wing.closeSubpath();
    QLinearGradient wing_shade(0, 35, 0, 46);
    wing_shade.setColorAt(0, QColor(150, 155, 162));
    wing_shade.setColorAt(1, QColor(118, 123, 130));
    p.setPen(outline);
    p.setBrush(wing_shade);
    p.drawPath(wing);
    p.setPen(QPen(QColor(92, 96, 102), 0.4));
    p.drawLine(QPointF(55.5, 43.6), QPointF(77, 43.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 74, 80));
    // Eight holes, from x = 59 to 74.4; the next would be at 76.6, past the limit. At y = 44.6
    // they sit between the line just drawn and the wing's lower edge.
    for (double x = 59; x < 76; x += 2.2) {
        p.drawEllipse(QPointF(x, 44.6), 0.45, 0.45);
    }

    // National marking: white star on a dark blue disc.
    const QPointF mark(37, 31.5);
    // No pen is set here, so neither shape gets an outline. The star's radius of 4.3 against the
    // disc's 4.6 leaves a thin blue rim beyond its points.
    p.setBrush(QColor(26, 42, 104));
    p.drawEllipse(mark, 4.6, 4.6);
    p.setBrush(QColor(250, 250, 250));
    p.drawPolygon(star(mark, 4.3));

    // A few panel lines.
    p.setPen(QPen(QColor(110, 114, 120), 0.35));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(46, 24), QPointF(47, 38.6));
    p.drawLine(QPointF(86, 23.2), QPointF(86.5, 38.9));
}

// White sheet with pencilled trigonometry and a sketched angle.
void draw_notes(QPainter& p) {
    // The saved state is restored at the end, since the motifs drawn next expect the strip's own
    // coordinates. In between, the origin is a point on the sheet, turned by 3 degrees.
    p.save();
    p.translate(161, 30);
    p.rotate(-3);
    // Sheet and its shadow.
    p.setPen(Qt::NoPen);
    // The shadow is the sheet's own rectangle moved 1.5 right and 1.5 down. Painted first, it
    // shows only along the right and lower edges.
    p.setBrush(QColor(160, 156, 140, 110));
    p.drawRect(QRectF(-45, -24, 92, 51));
    p.setBrush(QColor(252, 252, 249));
    p.setPen(QPen(QColor(196, 194, 184), 0.4));
    p.drawRect(QRectF(-46.5, -25.5, 92, 51));

    QPen ink(QColor(36, 44, 112), 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(ink);
    draw_pen_text(p, QPointF(-42, -15), 5.5, U"tg α = H/L", 0.18);
    draw_pen_text(p, QPointF(-42, -5), 5.5, U"L = V·t·cos α", 0.18);
    draw_pen_text(p, QPointF(-42, 5), 5.5, U"H = V·t·sin α + gt^2/2", 0.18);
    draw_pen_text(p, QPointF(-42, 17), 5.5, U"α = 60°", 0.18);

    // A sketched right triangle with the angle marked.
    const QPointF vertex(-8, 20);
    p.drawLine(vertex, QPointF(38, 20.3));
    p.drawLine(QPointF(37.5, 20.3), QPointF(37.8, 4));
    p.drawLine(QPointF(-9.5, 20.8), QPointF(39, 3));
    // drawArc counts in sixteenths of a degree, so 22 * 16 is 22 degrees, anticlockwise from the
    // base line. The slanted side rises by about 20 degrees, so the arc just crosses it. The
    // square of side 22 around the vertex gives a radius of 11.
    p.drawArc(QRectF(vertex.x() - 11, vertex.y() - 11, 22, 22), 0, 22 * 16);
    draw_pen_text(p, QPointF(5, 18.5), 4.2, U"α", 0.1);
    draw_pen_text(p, QPointF(40, 14), 4.2, U"H", 0.1);
    p.restore();
}

// Tilted dark grey-green keypad with large digit keys.
void draw_keypad(QPainter& p) {
    p.save();
    p.translate(271, 30);
    p.rotate(-12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 146, 130, 120));
    p.drawRoundedRect(QRectF(-32.5, -19.5, 68, 42), 4, 4);
    QLinearGradient case_shade(0, -21, 0, 21);
    case_shade.setColorAt(0, QColor(84, 100, 90));
    case_shade.setColorAt(1, QColor(50, 62, 55));
    p.setBrush(case_shade);
    p.setPen(QPen(QColor(34, 42, 38), 0.6));
    p.drawRoundedRect(QRectF(-34, -21, 68, 42), 4, 4);

    // Listed row by row, four to a row, with the operator last in each; the position and the key
    // colour below are both derived from this order.
    constexpr std::array<std::u32string_view, 12> labels{U"7", U"8", U"9", U"×", U"4", U"5",
                                                         U"6", U"-", U"1", U"2", U"3", U"+"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // A key is 14 x 11, so these steps leave gaps of 2 and 1.8. Index 6, the key 6, falls in
        // column 2 of row 1 and lands at x = 1, y = -5.2. The last key ends at (31, 18.6), inside
        // the case.
        const double x = -31 + static_cast<double>(i % 4) * 16;
        const double y = -18 + static_cast<double>(i / 4) * 12.8;
        const bool digit = i % 4 != 3;
        // Built anew for each key, because the gradient must start at that key's top edge; a
        // single one would shade the rows differently.
        QLinearGradient key_shade(0, y, 0, y + 11);
        const QColor face = digit ? QColor(222, 224, 214) : QColor(196, 120, 70);
        key_shade.setColorAt(0, face.lighter(106));
        key_shade.setColorAt(1, face.darker(118));
        p.setPen(QPen(QColor(28, 34, 30), 0.5));
        p.setBrush(key_shade);
        p.drawRoundedRect(QRectF(x, y, 14, 11), 1.6, 1.6);
        p.setPen(QPen(QColor(24, 26, 24), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Half the label's assumed width is taken off the key's middle, x + 7, to centre it. The
        // narrower 1 starts 5.7 in from the key's edge, the others 5.3.
        const double w = labels[i] == U"1" ? 2.6 : 3.4;
        draw_pen_text(p, QPointF(x + 7 - w / 2, y + 8.6), 6.2, labels[i]);
    }
    p.restore();
}

} // namespace

QImage draw_banner(double scale) {
    ArtCanvas canvas(320, 60, scale);
    QPainter& p = canvas.painter();
    // The motifs cover separate stretches, roughly x = 113 to 210, 233 to 310 and 6 to 109, so
    // their order does not affect the result. Moving one into another would make it matter.
    draw_notes(p);
    draw_keypad(p);
    draw_aircraft(p);
    return to_palette_image(canvas.finish());
}

} // namespace stelovir
