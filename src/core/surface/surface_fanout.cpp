#include "surface/surface_fanout.h"

namespace stelovir {

void SurfaceFanout::Cls() {
    for (Surface* s : targets_)
        s->Cls();
}

void SurfaceFanout::Line(float x1, float y1, float x2, float y2) {
    for (Surface* s : targets_)
        s->Line(x1, y1, x2, y2);
}

void SurfaceFanout::Line(float x1, float y1, float x2, float y2, Colour colour) {
    for (Surface* s : targets_)
        s->Line(x1, y1, x2, y2, colour);
}

void SurfaceFanout::Circle(float x, float y, float r) {
    for (Surface* s : targets_)
        s->Circle(x, y, r);
}

void SurfaceFanout::Arc(float x, float y, float r, float start, float end) {
    for (Surface* s : targets_)
        s->Arc(x, y, r, start, end);
}

void SurfaceFanout::Ellipse(float x, float y, float r, float aspect) {
    for (Surface* s : targets_)
        s->Ellipse(x, y, r, aspect);
}

void SurfaceFanout::setting_changed(SurfaceSetting setting) {
    for (Surface* s : targets_)
        pass_setting(setting, *s);
}

void SurfaceFanout::Print(std::string_view text) {
    for (Surface* s : targets_)
        s->Print(text);
    const Surface& first = *targets_.front();
    move_text_position(first.CurrentX(), first.CurrentY());
}

} // namespace stelovir
