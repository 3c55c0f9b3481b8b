/*
 * Scales a painter so that millimetres come out at true size on its device, then paints the ground
 * and the marks in list order. Later marks cover earlier ones, so the list must already be in
 * painting order. The painter's state is saved and restored around the work.
 */
#include "vector/painted_picture.h"

#include "raster/picture_font.h"

#include <QPainterPath>
#include <QPen>

#include <numbers>

namespace stelovir {

namespace {

void paint_mark(QPainter& painter, const Mark& m) {
    const QColor colour = to_qcolor(m.colour);
    switch (m.kind) {
    case Mark::Kind::line:
    case Mark::Kind::ellipse_outline:
    case Mark::Kind::arc: {
        QPen pen(colour, pen_width_mm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        if (m.kind == Mark::Kind::line)
            painter.drawLine(m.a, m.b);
        else
            painter.drawPath(path_of(m));
        break;
    }
    case Mark::Kind::ellipse_fill:
    case Mark::Kind::region:
        painter.fillPath(path_of(m), colour);
        break;
    case Mark::Kind::text: {
        // Set at its size in points on the device itself, where the scaled
        // coordinates would scale the font too.
        const QPointF at = painter.transform().map(m.a);
        painter.save();
        // The clip was fixed under the earlier transform and still holds. The restore below brings
        // back the millimetre scale for the marks that follow.
        painter.resetTransform();
        painter.setFont(picture_font());
        painter.setPen(colour);
        painter.drawText(at, m.text);
        painter.restore();
        break;
    }
    }
}

} // namespace

void paint_picture(QPainter& painter, const VectorPicture& picture, QPointF top_left,
                   double dots_per_inch) {
    const double dots_per_mm = dots_per_inch / 25.4;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling comes before the translation so that top_left counts in millimetres: at 1200 dots
    // per inch, 10 mm shift the picture by about 472 dots.
    painter.scale(dots_per_mm, dots_per_mm);
    painter.translate(top_left);
    const QRectF frame(QPointF(0, 0), picture.size_mm);
    painter.setClipRect(frame);
    painter.fillRect(frame, to_qcolor(picture.ground));
    for (const Mark& mark : picture.marks)
        paint_mark(painter, mark);
    painter.restore();
}

} // namespace stelovir
