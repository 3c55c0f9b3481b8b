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
    void FillStyle(int style) override { fill_style_ = style; }
    int FillStyle() const override { return fill_style_; }
    void FillColor(Colour colour) override { fill_color_ = colour; }
    Colour FillColor() const override { return fill_color_; }
    void CurrentX(float x) override { x_ = x; }
    float CurrentX() const override { return x_; }
    void CurrentY(float y) override { y_ = y; }
    float CurrentY() const override { return y_; }
    void Print(std::string_view text) override;

private:
    void shape(float x, float y, float rx, float ry);

    QImage& image_;
    QPainter painter_;
    double ppm_;
    int fill_style_ = fill_solid;
    Colour fill_color_ = colours::black;
    float x_ = 0;
    float y_ = 0;
};

} // namespace stelovir::bench
