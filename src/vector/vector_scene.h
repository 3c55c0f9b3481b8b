#pragma once

#include "surface/drawable_calls.h"
#include "surface/surface.h"
#include "vector/mark.h"

#include <QFont>
#include <QSizeF>

#include <optional>
#include <vector>

namespace stelovir {

// A Surface that keeps the picture as marks in millimetres, for drawings that
// scale: an SVG file, a PDF page. Each call becomes the marks it draws, in
// order: a filled circle its inside in the fill colour and then its outline
// in the foreground colour. What cannot reach the picture is left out, and a
// line reaching far beyond it is cut at its edge, so that no number in a
// drawing grows without bound; values that are not finite draw nothing, as on
// the raster surface. Text is set in the picture's font; Print needs a running
// QGuiApplication.
class VectorScene final : public Surface {
public:
    explicit VectorScene(QSizeF size_mm);

    QSizeF size_mm() const { return size_mm_; }
    // The marks since the last Cls, in the order they were drawn.
    const std::vector<Mark>& marks() const { return marks_; }

    void Cls() override { marks_.clear(); }
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void Circle(float x, float y, float r) override;
    void Arc(float x, float y, float r, float start, float end) override;
    void Ellipse(float x, float y, float r, float aspect) override;
    void Print(std::string_view text) override;

private:
    void ellipse(const std::optional<EllipseCall>& ellipse);
    // Keeps the mark when it can show in the picture.
    void add(Mark mark);
    void ensure_font();

    QSizeF size_mm_;
    Colour foreground_ = colours::black;
    std::vector<Mark> marks_;
    bool font_ready_ = false;
    QFont font_;
    double line_height_mm_ = 0;
    double ascent_mm_ = 0;
};

} // namespace stelovir
