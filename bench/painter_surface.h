#pragma once

#include "surface/surface.h"

#include <QImage>
#include <QPainter>

namespace stelovir::bench {

// The straightforward way to draw the picture: every call through a QPainter
// in the mask raster-op mode, on the same kind of image. Only the benchmark's
// baseline uses it.
class PainterSurface final : public Surface {
public:
    explicit PainterSurface(QImage& image, double pixels_per_mm);

    void Cls() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void Circle(float x, float y, float r) override;
    void Arc(float x, float y, float r, float start, float end) override;
    void Ellipse(float x, float y, float r, float aspect) override;
    void Print(std::string_view text) override;

private:
    void shape(float x, float y, float rx, float ry);

    QImage& image_;
    QPainter painter_;
    double ppm_;
};

} // namespace stelovir::bench
