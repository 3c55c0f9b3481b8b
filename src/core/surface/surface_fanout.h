#pragma once

#include "surface/surface.h"

#include <vector>

namespace stelovir {

// A Surface that hands every call on to several surfaces in turn, so one
// redraw can fill the kept picture, a picture at the screen's own resolution,
// and whatever watches the drawing. Reads answer as the first surface would:
// the fanout starts from its state, and follows its text position after Print.
class SurfaceFanout final : public Surface {
public:
    // The surfaces are not owned and must outlive the fanout.
    explicit SurfaceFanout(Surface& first)
        : targets_{&first} {
        take_state_of(first);
    }

    void add(Surface& surface) { targets_.push_back(&surface); }

    void Cls() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void Circle(float x, float y, float r) override;
    void Arc(float x, float y, float r, float start, float end) override;
    void Ellipse(float x, float y, float r, float aspect) override;
    void Print(std::string_view text) override;

protected:
    // Hands each setting on to every surface.
    void setting_changed(SurfaceSetting setting) override;

private:
    std::vector<Surface*> targets_;
};

} // namespace stelovir
