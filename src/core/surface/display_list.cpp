/*
 * Records drawing calls as a list of small records and plays them back in order on another
 * surface. Drawing methods and setting changes all go through add, which also advances the
 * generation. Cls empties the list and saves the settings then in force, and replay sets these on
 * the target before the first kept call.
 */
#include "surface/display_list.h"

#include <algorithm>

namespace stelovir {

// A call holds five floats, as many as an arc needs, and the copy does not check the count, so
// args must not be longer. Unused places stay zero.
void DisplayList::add(Op op, std::initializer_list<float> args, std::uint32_t value) {
    Call call{.op = op, .a = {}, .value = value};
    std::copy(args.begin(), args.end(), call.a);
    calls_.push_back(call);
    ++generation_;
}

// The target must not be this list itself, as the opening Cls would empty the calls about to be
// played.
void DisplayList::replay(Surface& target) const {
    target.Cls();
    target.FillStyle(fill_style_at_cls_);
    target.FillColor(fill_color_at_cls_);
    target.CurrentX(current_x_at_cls_);
    target.CurrentY(current_y_at_cls_);
    for (const Call& c : calls_) {
        switch (c.op) {
        case Op::Line:
            target.Line(c.a[0], c.a[1], c.a[2], c.a[3]);
            break;
        case Op::ColouredLine:
            target.Line(c.a[0], c.a[1], c.a[2], c.a[3], c.value);
            break;
        case Op::Circle:
            target.Circle(c.a[0], c.a[1], c.a[2]);
            break;
        case Op::Arc:
            target.Arc(c.a[0], c.a[1], c.a[2], c.a[3], c.a[4]);
            break;
        case Op::Ellipse:
            target.Ellipse(c.a[0], c.a[1], c.a[2], c.a[3]);
            break;
        case Op::FillStyle:
            target.FillStyle(static_cast<int>(c.value));
            break;
        case Op::FillColor:
            target.FillColor(c.value);
            break;
        case Op::CurrentX:
            target.CurrentX(c.a[0]);
            break;
        case Op::CurrentY:
            target.CurrentY(c.a[0]);
            break;
        case Op::Print:
            target.Print(texts_[c.value]);
            break;
        }
    }
}

void DisplayList::Cls() {
    calls_.clear();
    texts_.clear();
    // Setting calls are dropped with the rest, so a fill style set before the Cls would be lost to
    // a replay if it were not saved here.
    fill_style_at_cls_ = FillStyle();
    fill_color_at_cls_ = FillColor();
    current_x_at_cls_ = CurrentX();
    current_y_at_cls_ = CurrentY();
    ++generation_;
}

void DisplayList::Line(float x1, float y1, float x2, float y2) {
    add(Op::Line, {x1, y1, x2, y2});
}

void DisplayList::Line(float x1, float y1, float x2, float y2, Colour colour) {
    add(Op::ColouredLine, {x1, y1, x2, y2}, colour);
}

void DisplayList::Circle(float x, float y, float r) {
    add(Op::Circle, {x, y, r});
}

void DisplayList::Arc(float x, float y, float r, float start, float end) {
    add(Op::Arc, {x, y, r, start, end});
}

void DisplayList::Ellipse(float x, float y, float r, float aspect) {
    add(Op::Ellipse, {x, y, r, aspect});
}

// Reads the new value back through the getter, so it has to be called after the setting is stored.
void DisplayList::setting_changed(SurfaceSetting setting) {
    switch (setting) {
    case SurfaceSetting::fill_style:
        add(Op::FillStyle, {}, static_cast<std::uint32_t>(FillStyle()));
        break;
    case SurfaceSetting::fill_color:
        add(Op::FillColor, {}, FillColor());
        break;
    case SurfaceSetting::current_x:
        add(Op::CurrentX, {CurrentX()});
        break;
    case SurfaceSetting::current_y:
        add(Op::CurrentY, {CurrentY()});
        break;
    }
}

void DisplayList::Print(std::string_view text) {
    // The text goes in first, so its index is the size less one: the second Print after a Cls
    // keeps 1.
    texts_.emplace_back(text);
    add(Op::Print, {}, static_cast<std::uint32_t>(texts_.size() - 1));
}

} // namespace stelovir
