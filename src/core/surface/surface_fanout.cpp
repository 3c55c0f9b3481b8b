#include "surface/surface_fanout.h"

#include <algorithm>

namespace stelovir {

void SurfaceFanout::remove(const Surface& surface) {
    // The first surface stays: reads answer from it.
    if (targets_.size() > 1)
        targets_.erase(std::remove(targets_.begin() + 1, targets_.end(), &surface), targets_.end());
}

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

void SurfaceFanout::FillStyle(int style) {
    for (Surface* s : targets_)
        s->FillStyle(style);
}

void SurfaceFanout::FillColor(Colour colour) {
    for (Surface* s : targets_)
        s->FillColor(colour);
}

void SurfaceFanout::CurrentX(float x) {
    for (Surface* s : targets_)
        s->CurrentX(x);
}

void SurfaceFanout::CurrentY(float y) {
    for (Surface* s : targets_)
        s->CurrentY(y);
}

void SurfaceFanout::Print(std::string_view text) {
    for (Surface* s : targets_)
        s->Print(text);
}

} // namespace stelovir
