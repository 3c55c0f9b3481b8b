/*
 * Draws the sight with QPainter on an image owned by the caller, as the baseline for the raster
 * surface. Coordinates come in millimetres and are multiplied by ppm_ on their way to the painter.
 * The painter stays open on the image from the constructor on, so the image must outlive the
 * surface.
 */
#include "painter_surface.h"

#include <QFont>
#include <QFontMetrics>

#include <cmath>

namespace stelovir::bench {

namespace {
QColor qcolour(Colour c) {
    return QColor(red_of(c), green_of(c), blue_of(c));
}
} // namespace

PainterSurface::PainterSurface(QImage& image, double pixels_per_mm)
    : image_(image)
    , painter_(&image)
    , ppm_(pixels_per_mm) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // Combines each drawn pixel with the picture by a bitwise and: black stays black, and white
    // leaves what is there.
    painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    painter_.setFont(font);
}

void PainterSurface::Cls() {
    // Under the and, a fill could only darken and old lines would show through, so the clear
    // overwrites and then puts the mode back.
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(image_.rect(), qcolour(colours::face));
    painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
}

void PainterSurface::Line(float x1, float y1, float x2, float y2) {
    Line(x1, y1, x2, y2, colours::black);
}

void PainterSurface::Line(float x1, float y1, float x2, float y2, Colour colour) {
    // A pen of width 0 is one pixel wide at any scale.
    painter_.setPen(QPen(qcolour(colour), 0));
    painter_.drawLine(QLineF(x1 * ppm_, y1 * ppm_, x2 * ppm_, y2 * ppm_));
}

void PainterSurface::shape(float x, float y, float rx, float ry) {
    painter_.setPen(QPen(Qt::black, 0));
    painter_.setBrush(FillStyle() == fill_solid ? QBrush(qcolour(FillColor())) : QBrush());
    painter_.drawEllipse(QPointF(x * ppm_, y * ppm_), rx * ppm_, ry * ppm_);
}

void PainterSurface::Circle(float x, float y, float r) {
    shape(x, y, r, r);
}

void PainterSurface::Ellipse(float x, float y, float r, float aspect) {
    shape(x, y, r, r * aspect);
}

void PainterSurface::Arc(float x, float y, float r, float start, float end) {
    painter_.setPen(QPen(Qt::black, 0));
    double span = end - start;
    // An arc that passes angle 0 gets a full turn added: from 5.5 to 0.5 gives -5 + 6.28 = 1.28.
    if (span < 0)
        span += 2 * M_PI;
    const QRectF box((x - r) * ppm_, (y - r) * ppm_, 2 * r * ppm_, 2 * r * ppm_);
    // drawArc counts in sixteenths of a degree, so a quarter turn is 90 * 16 = 1440.
    painter_.drawArc(box, static_cast<int>(std::lround(start * 180 / M_PI * 16)),
                     static_cast<int>(std::lround(span * 180 / M_PI * 16)));
}

void PainterSurface::Print(std::string_view text) {
    painter_.setPen(Qt::black);
    const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics metrics(painter_.font());
    // drawText places the baseline, so the ascent is added to make the current position the top of
    // the line.
    painter_.drawText(QPointF(CurrentX() * ppm_, CurrentY() * ppm_ + metrics.ascent()), line);
    move_text_position(0, CurrentY() + static_cast<float>(metrics.height() / ppm_));
}

} // namespace stelovir::bench
