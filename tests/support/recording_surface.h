#pragma once

#include "surface/surface.h"

#include <string>
#include <vector>

namespace stelovir::testing {

// One call made on a RecordingSurface.
struct SurfaceCall {
    enum class Op {
        Cls,
        Line,
        Circle,
        Arc,
        Ellipse,
        FillStyle,
        FillColor,
        CurrentX,
        CurrentY,
        Print
    };

    Op op = Op::Cls;
    std::vector<float> args{}; // coordinates, radius, angles, aspect, as handed over
    bool coloured = false;     // Line with an explicit colour
    Colour colour = 0;         // the Line's colour, or the FillColor set
    int style = 0;             // the FillStyle set
    std::string text{};        // what Print wrote
    // The fill state in force when a Circle or Ellipse was drawn.
    int fill_style_at_draw = 0;
    Colour fill_color_at_draw = 0;
};

// A Surface that keeps every call with its arguments, in order, so a drawing
// routine's output can be compared with a table of expected primitives.
class RecordingSurface final : public Surface {
public:
    std::vector<SurfaceCall> calls;

    // The calls that put something on the picture (Line, Circle, Arc, Ellipse,
    // Print), in order, without the state settings in between.
    std::vector<SurfaceCall> primitives() const;
    void clear() { calls.clear(); }

    void Cls() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void Circle(float x, float y, float r) override;
    void Arc(float x, float y, float r, float start, float end) override;
    void Ellipse(float x, float y, float r, float aspect) override;
    void Print(std::string_view text) override;

protected:
    // Keeps each setting as a call.
    void setting_changed(SurfaceSetting setting) override;

private:
    SurfaceCall shape(SurfaceCall::Op op, std::vector<float> args) const;
};

// A readable form of a call, for failure messages: "Line(39, 66.6, 49, 66.6)".
std::string describe(const SurfaceCall& call);

} // namespace stelovir::testing
