/*
 * Builds marks together with their bounds and turns a mark back into Qt geometry. Each builder
 * sets the fields its kind uses and leaves the others at their defaults, so same_drawing can
 * compare them all without looking at the kind. path_of yields the bare line or curve; area_of
 * widens it by the pen for lines, outlines and arcs and passes it on unchanged for fills and
 * regions.
 */
#include "vector/mark.h"

#include <QPainterPathStroker>

#include <cmath>
#include <numbers>

namespace stelovir {

// Bounds take no part. Points compare with Qt's small tolerance, radii and angles exactly.
bool Mark::same_drawing(const Mark& other) const {
    return kind == other.kind && colour == other.colour && a == other.a && b == other.b &&
           rx == other.rx && ry == other.ry && start == other.start && sweep == other.sweep &&
           text == other.text && region == other.region;
}

namespace {

// A line from (10, 5) to (2, 5) arrives as a box of width -8; normalizing makes it run from 2 to
// 10. The margin also gives level and upright lines a box with some area, without which
// QRectF::intersects would report no overlap.
QRectF with_pen(const QRectF& box) {
    const double pen = pen_width_mm;
    return box.normalized().adjusted(-pen, -pen, pen, pen);
}

} // namespace

Mark line_mark(Colour colour, QPointF from, QPointF to) {
    Mark mark;
    mark.kind = Mark::Kind::line;
    mark.colour = colour;
    mark.a = from;
    mark.b = to;
    mark.bounds = with_pen(QRectF(from, to));
    return mark;
}

Mark ellipse_mark(Mark::Kind kind, Colour colour, QPointF centre, double rx, double ry) {
    Mark mark;
    mark.kind = kind;
    mark.colour = colour;
    mark.a = centre;
    mark.rx = rx;
    mark.ry = ry;
    const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    mark.bounds = kind == Mark::Kind::ellipse_fill ? box : with_pen(box);
    return mark;
}

Mark arc_mark(Colour colour, QPointF centre, double radius, double start, double sweep) {
    // The bounds are those of the whole circle, so for a short arc they are larger than needed,
    // but they miss no part of it.
    Mark mark = ellipse_mark(Mark::Kind::arc, colour, centre, radius, radius);
    mark.start = start;
    mark.sweep = sweep;
    return mark;
}

Mark text_mark(Colour colour, QPointF baseline, const QString& text, const QRectF& ink) {
    Mark mark;
    mark.kind = Mark::Kind::text;
    mark.colour = colour;
    mark.a = baseline;
    mark.text = text;
    mark.bounds = ink;
    return mark;
}

Mark region_mark(Colour colour, const QPainterPath& region) {
    Mark mark;
    mark.kind = Mark::Kind::region;
    mark.colour = colour;
    mark.region = region;
    mark.bounds = region.boundingRect();
    return mark;
}

QPainterPath path_of(const Mark& mark) {
    QPainterPath path;
    switch (mark.kind) {
    case Mark::Kind::line:
        path.moveTo(mark.a);
        path.lineTo(mark.b);
        break;
    case Mark::Kind::ellipse_outline:
    case Mark::Kind::ellipse_fill:
        path.addEllipse(mark.a, mark.rx, mark.ry);
        break;
    case Mark::Kind::arc: {
        const QRectF square(mark.a.x() - mark.rx, mark.a.y() - mark.rx, 2 * mark.rx, 2 * mark.rx);
        const double degrees = 180 / std::numbers::pi;
        // Qt also counts arc angles counter-clockwise from the right, in degrees: a start of pi/2
        // becomes 90, the top of the circle. Without this move, arcTo would first draw a line from
        // the path's origin to the arc.
        path.arcMoveTo(square, mark.start * degrees);
        path.arcTo(square, mark.start * degrees, mark.sweep * degrees);
        break;
    }
    case Mark::Kind::region:
        path = mark.region;
        break;
    case Mark::Kind::text:
        break;
    }
    return path;
}

QPainterPath area_of(const Mark& mark) {
    switch (mark.kind) {
    case Mark::Kind::line:
    case Mark::Kind::ellipse_outline:
    case Mark::Kind::arc: {
        QPainterPathStroker stroker;
        stroker.setWidth(pen_width_mm);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        QPainterPath path = path_of(mark);
        // A line of no length still marks its point, as a pixel does.
        if (mark.kind == Mark::Kind::line && mark.a == mark.b)
            path.lineTo(mark.b + QPointF(1e-6, 0));
        return stroker.createStroke(path);
    }
    case Mark::Kind::ellipse_fill:
    case Mark::Kind::region:
        return path_of(mark);
    case Mark::Kind::text:
        break;
    }
    return {};
}

} // namespace stelovir
