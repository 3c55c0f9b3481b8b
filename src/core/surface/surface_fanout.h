#pragma once

#include "surface/surface.h"

#include <vector>

namespace stelovir {

// A Surface that hands every call on to several surfaces in turn, so one
// redraw can fill the kept picture, a picture at the screen's own resolution,
// and whatever watches the drawing. Reads answer from the first surface.
class SurfaceFanout final : public Surface {
public:
    // The surfaces are not owned and must outlive the fanout or be removed.
    explicit SurfaceFanout(Surface& first)
        : targets_{&first} {}

    void add(Surface& surface) { targets_.push_back(&surface); }
    void remove(const Surface& surface);

    void Cls() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void Circle(float x, float y, float r) override;
    void Arc(float x, float y, float r, float start, float end) override;
    void Ellipse(float x, float y, float r, float aspect) override;
    void FillStyle(int style) override;
    int FillStyle() const override { return targets_.front()->FillStyle(); }
    void FillColor(Colour colour) override;
    Colour FillColor() const override { return targets_.front()->FillColor(); }
    void CurrentX(float x) override;
    float CurrentX() const override { return targets_.front()->CurrentX(); }
    void CurrentY(float y) override;
    float CurrentY() const override { return targets_.front()->CurrentY(); }
    void Print(std::string_view text) override;

private:
    std::vector<Surface*> targets_;
};

} // namespace stelovir
