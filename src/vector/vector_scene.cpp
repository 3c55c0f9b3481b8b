/*
 * Turns drawing calls in millimetres into a list of marks. A call is first checked for values that
 * can be drawn, then held to a reach around the picture: lines are cut, while circles, ellipses,
 * arcs and text beyond it are left out whole. What remains goes through add, which drops marks
 * whose bounds miss the picture. Text is measured in dots of a 1200 dpi image and converted to
 * millimetres, with the font set up once, at the first Print.
 */
#include "vector/vector_scene.h"

#include "raster/picture_font.h"
#include "surface/arc_sweep.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <optional>

namespace stelovir {

namespace {

// Farther than this from the picture, in millimetres, nothing the routines
// draw for real inputs ever lies; a shape reaching it is cut or left out.
constexpr double reach_mm = 1000;

// The part of the segment inside the rectangle (Liang-Barsky); nothing when
// it misses it.
std::optional<std::pair<QPointF, QPointF>> clipped(QPointF p, QPointF q, const QRectF& box) {
    // The kept part runs from t0 to t1 along the segment. For p = (-10, 5), q = (30, 5) and a box
    // from x = 0 to 20, the left edge gives t0 = 10/40 and the right edge t1 = 30/40, so the
    // result runs from x = 0 to x = 20.
    double t0 = 0;
    double t1 = 1;
    const double dx = q.x() - p.x();
    const double dy = q.y() - p.y();
    // A negative step enters the box across this edge and raises t0; a positive one leaves it and
    // lowers t1. A zero step runs parallel to the edge, so only its side counts and nothing is
    // divided by zero.
    const auto edge = [&](double step, double room) {
        if (step == 0)
            return room >= 0;
        const double t = room / step;
        if (step < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!edge(-dx, p.x() - box.left()) || !edge(dx, box.right() - p.x()) ||
        !edge(-dy, p.y() - box.top()) || !edge(dy, box.bottom() - p.y()))
        return std::nullopt;
    return std::pair{QPointF(p.x() + t0 * dx, p.y() + t0 * dy),
                     QPointF(p.x() + t1 * dx, p.y() + t1 * dy)};
}

// An image whose resolution makes font metrics fine enough for millimetres:
// 1200 dots per inch.
constexpr double metric_dpi = 1200;

QImage metric_device() {
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    const int dots_per_metre = static_cast<int>(std::lround(metric_dpi / 0.0254));
    device.setDotsPerMeterX(dots_per_metre);
    device.setDotsPerMeterY(dots_per_metre);
    return device;
}

constexpr double mm_per_metric_dot = 25.4 / metric_dpi;

} // namespace

VectorScene::VectorScene(QSizeF size_mm)
    : size_mm_(size_mm) {}

void VectorScene::add(Mark mark) {
    const QRectF picture(QPointF(0, 0), size_mm_);
    // Rectangles that merely touch do not intersect for QRectF, so a mark that only borders the
    // picture is dropped.
    if (!mark.bounds.intersects(picture))
        return;
    marks_.push_back(std::move(mark));
}

void VectorScene::Line(float x1, float y1, float x2, float y2) {
    Line(x1, y1, x2, y2, foreground_);
}

void VectorScene::Line(float x1, float y1, float x2, float y2, Colour colour) {
    if (!line_drawable(x1, y1, x2, y2))
        return;
    const double pen = pen_width_mm;
    QPointF from(x1, y1);
    QPointF to(x2, y2);
    // Cut ends lie a pen width outside the picture, so the cut itself stays out of sight. Lines
    // are cut only when an end passes the far rectangle; on a picture 100 mm wide, one ending at x
    // = 500 stays whole.
    const QRectF near = QRectF(QPointF(0, 0), size_mm_).adjusted(-pen, -pen, pen, pen);
    const QRectF far = near.adjusted(-reach_mm, -reach_mm, reach_mm, reach_mm);
    if (!far.contains(from) || !far.contains(to)) {
        const auto inside = clipped(from, to, near);
        if (!inside)
            return;
        std::tie(from, to) = *inside;
    }
    add(line_mark(colour, from, to));
}

void VectorScene::Circle(float x, float y, float r) {
    ellipse(circle_call(x, y, r));
}

void VectorScene::Ellipse(float x, float y, float r, float aspect) {
    ellipse(ellipse_call(x, y, r, aspect));
}

void VectorScene::ellipse(const std::optional<EllipseCall>& e) {
    if (!e || !within_reach(reach_mm, {e->x, e->y, e->rx, e->ry}))
        return;
    const QPointF centre(e->x, e->y);
    // The fill goes in first because later marks paint over earlier ones, and it would otherwise
    // cover the inner half of the outline.
    if (FillStyle() == fill_solid)
        add(ellipse_mark(Mark::Kind::ellipse_fill, FillColor(), centre, e->rx, e->ry));
    add(ellipse_mark(Mark::Kind::ellipse_outline, foreground_, centre, e->rx, e->ry));
}

void VectorScene::Arc(float x, float y, float r, float start, float end) {
    if (!arc_drawable(x, y, r, start, end) || !within_reach(reach_mm, {x, y, r}))
        return;
    const ArcSweep arc = arc_sweep(start, end);
    // An arc without sweep becomes a line of no length, a single dot. The sine is subtracted
    // because y grows downwards: a start of pi/2 with r = 10 lies 10 mm above the centre.
    if (arc.sweep == 0) {
        const QPointF point(x + r * std::cos(arc.start), y - r * std::sin(arc.start));
        add(line_mark(foreground_, point, point));
        return;
    }
    add(arc_mark(foreground_, QPointF(x, y), r, arc.start, arc.sweep));
}

void VectorScene::ensure_font() {
    if (font_ready_)
        return;
    font_ = picture_font();
    const QImage device = metric_device();
    const QFontMetricsF metrics(font_, &device);
    line_height_mm_ = metrics.lineSpacing() * mm_per_metric_dot;
    ascent_mm_ = metrics.ascent() * mm_per_metric_dot;
    font_ready_ = true;
}

void VectorScene::Print(std::string_view text) {
    ensure_font();
    const double x = CurrentX();
    const double y = CurrentY();
    if (text_position_within(x, y, reach_mm)) {
        const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        const QImage device = metric_device();
        const QFontMetricsF metrics(font_, &device);
        const QRectF ink = metrics.boundingRect(line);
        // The text position is the top of the line, so the baseline lies one ascent lower. The ink
        // rectangle is relative to the baseline: a top of -120 dots is 2.54 mm above it.
        const QPointF baseline(x, y + ascent_mm_);
        const QRectF bounds(baseline.x() + ink.left() * mm_per_metric_dot,
                            baseline.y() + ink.top() * mm_per_metric_dot,
                            ink.width() * mm_per_metric_dot, ink.height() * mm_per_metric_dot);
        add(text_mark(foreground_, baseline, line, bounds));
    }
    // The position moves on even when the text was out of reach, so later lines keep their places.
    move_text_position(0, static_cast<float>(CurrentY() + line_height_mm_));
}

} // namespace stelovir
