#pragma once

#include "surface/surface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stelovir {

// A Surface that keeps the calls made since the last Cls, so the same picture
// can be drawn again onto another surface, for instance at a screen's own
// resolution. The generation changes with every call that changes the picture.
class DisplayList final : public Surface {
public:
    // Draws the kept calls onto target, starting with a Cls.
    void replay(Surface& target) const;
    std::uint64_t generation() const { return generation_; }

    void Cls() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void Circle(float x, float y, float r) override;
    void Arc(float x, float y, float r, float start, float end) override;
    void Ellipse(float x, float y, float r, float aspect) override;
    void Print(std::string_view text) override;

protected:
    // Keeps each setting as a call of its own.
    void setting_changed(SurfaceSetting setting) override;

private:
    enum class Op : std::uint8_t {
        Line,
        ColouredLine,
        Circle,
        Arc,
        Ellipse,
        FillStyle,
        FillColor,
        CurrentX,
        CurrentY,
        Print
    };
    struct Call {
        Op op;
        float a[5];
        std::uint32_t value; // colour, fill style or index into texts_
    };

    void add(Op op, std::initializer_list<float> args, std::uint32_t value = 0);

    std::vector<Call> calls_;
    std::vector<std::string> texts_;
    std::uint64_t generation_ = 0;
    // The state at the last Cls, which a replay restores first.
    int fill_style_at_cls_ = fill_solid;
    Colour fill_color_at_cls_ = colours::black;
    float current_x_at_cls_ = 0;
    float current_y_at_cls_ = 0;
};

} // namespace stelovir
