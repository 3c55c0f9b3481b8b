/*
 * Records drawing calls and setting changes as SurfaceCall entries in call order. Each drawing
 * override appends one entry to calls, and setting_changed() appends one for a fill or position
 * setting. Shapes also carry the fill in force at that moment, so a test can check one without
 * replaying the settings before it. primitives() filters the record, and describe() words a single
 * entry for messages.
 */
#include "support/recording_surface.h"

#include <sstream>

namespace stelovir::testing {

using Op = SurfaceCall::Op;

// The fill is copied at the time of drawing, so a later FillStyle or FillColor does not alter this
// entry. Lines get the same snapshot.
SurfaceCall RecordingSurface::shape(Op op, std::vector<float> args) const {
    SurfaceCall call{op, std::move(args)};
    call.fill_style_at_draw = FillStyle();
    call.fill_color_at_draw = FillColor();
    return call;
}

// Returns copies in drawing order without Cls and the settings, so tests can index shapes by
// position. The script in draw_every_kind_of_call() leaves nine.
std::vector<SurfaceCall> RecordingSurface::primitives() const {
    std::vector<SurfaceCall> drawn;
    for (const SurfaceCall& call : calls) {
        switch (call.op) {
        case Op::Line:
        case Op::Circle:
        case Op::Arc:
        case Op::Ellipse:
        case Op::Print:
            drawn.push_back(call);
            break;
        default:
            break;
        }
    }
    return drawn;
}

void RecordingSurface::Cls() {
    calls.push_back({Op::Cls});
}

void RecordingSurface::Line(float x1, float y1, float x2, float y2) {
    calls.push_back(shape(Op::Line, {x1, y1, x2, y2}));
}

void RecordingSurface::Line(float x1, float y1, float x2, float y2, Colour colour) {
    SurfaceCall call = shape(Op::Line, {x1, y1, x2, y2});
    // This flag, not the colour's value, tells a line given a colour from one drawn by the other
    // overload.
    call.coloured = true;
    call.colour = colour;
    calls.push_back(call);
}

void RecordingSurface::Circle(float x, float y, float r) {
    calls.push_back(shape(Op::Circle, {x, y, r}));
}

void RecordingSurface::Arc(float x, float y, float r, float start, float end) {
    calls.push_back(shape(Op::Arc, {x, y, r, start, end}));
}

void RecordingSurface::Ellipse(float x, float y, float r, float aspect) {
    calls.push_back(shape(Op::Ellipse, {x, y, r, aspect}));
}

// The argument says only which setting changed, so the value is read back through its getter and
// must already be stored when this runs.
void RecordingSurface::setting_changed(SurfaceSetting setting) {
    switch (setting) {
    case SurfaceSetting::fill_style: {
        SurfaceCall call{Op::FillStyle};
        call.style = FillStyle();
        calls.push_back(call);
        break;
    }
    case SurfaceSetting::fill_color: {
        SurfaceCall call{Op::FillColor};
        call.colour = FillColor();
        calls.push_back(call);
        break;
    }
    case SurfaceSetting::current_x:
        calls.push_back({Op::CurrentX, {CurrentX()}});
        break;
    case SurfaceSetting::current_y:
        calls.push_back({Op::CurrentY, {CurrentY()}});
        break;
    }
}

void RecordingSurface::Print(std::string_view text) {
    // Print has no coordinates of its own, so the current position is recorded as its arguments.
    SurfaceCall call{Op::Print, {CurrentX(), CurrentY()}};
    // Copied, because a string_view does not keep the caller's characters alive.
    call.text = std::string(text);
    calls.push_back(call);
}

std::string describe(const SurfaceCall& call) {
    // Indexed by the enumerator's value, so the names must follow the order of SurfaceCall::Op.
    static const char* const names[] = {"Cls",       "Line",      "Circle",   "Arc",      "Ellipse",
                                        "FillStyle", "FillColor", "CurrentX", "CurrentY", "Print"};
    // Numbers get the stream's default six significant digits, as in Circle(10, 11, 2). The fill
    // snapshot is left out; call_text() adds it where recordings are compared.
    std::ostringstream out;
    out << names[static_cast<int>(call.op)] << '(';
    for (std::size_t i = 0; i < call.args.size(); ++i)
        out << (i ? ", " : "") << call.args[i];
    if (call.coloured)
        out << ", colour " << call.colour;
    if (call.op == Op::FillStyle)
        out << call.style;
    if (call.op == Op::FillColor)
        out << call.colour;
    if (call.op == Op::Print)
        out << '"' << call.text << '"';
    out << ')';
    return out.str();
}

} // namespace stelovir::testing
