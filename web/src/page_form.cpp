#include "page_form.h"

#include "page_inputs.h"
#include "redraw/routine_table.h"
#include "redraw/sight_draw.h"
#include "redraw/sight_err.h"
#include "surface/number_text.h"

#include <algorithm>
#include <utility>

namespace stelovir::web {

namespace {

Box box_of(int box) {
    return static_cast<Box>(box - 1);
}

std::string as_text(int value) {
    return integer_text(value);
}

constexpr int recentred_x = 44;
constexpr int recentred_y = 40;

} // namespace

// The end of the window's start-up: the texts, bars and scale set, the first
// picture drawn.
PageForm::PageForm() {
    startup(state_, controls_);
    texts_ = {controls_.Text1, controls_.Text2, controls_.Text3, "0", "0", "0", controls_.Text7};
    for (int bar = 1; bar <= 3; ++bar)
        bars_[bar - 1] = box_outcome(box_of(bar), text(bar)).bar;
    scale_bar_ = static_cast<int>(state_.sight_scale);
    label8_ = as_text(scale_percent(scale_bar_));
    drawn_state_ = state_;
    drawn_controls_ = controls();
    picture_changed_ = true;
}

const std::string& PageForm::text(int box) const {
    return texts_.at(box - 1);
}

ControlView PageForm::controls() const {
    ControlView view = controls_;
    view.Text1 = texts_[0];
    view.Text2 = texts_[1];
    view.Text3 = texts_[2];
    view.Text7 = texts_[6];
    return view;
}

void PageForm::begin_action() {
    messages_.clear();
    redraw_asked_ = false;
    picture_changed_ = false;
}

void PageForm::end_action() {
    if (!redraw_asked_)
        return;
    drawn_state_ = state_;
    drawn_controls_ = controls();
    band_state_.reset();
    picture_changed_ = true;
    redraw_asked_ = false;
}

std::vector<InputMessage> PageForm::take_messages() {
    return std::exchange(messages_, {});
}

void PageForm::set_text(int box, const std::string& value) {
    std::string& target = texts_.at(box - 1);
    if (target == value)
        return;
    target = value;
    text_change(box);
}

void PageForm::set_bar(int bar, int value) {
    value = std::clamp(value, bar_minimum(box_of(bar)), bar_maximum(box_of(bar)));
    if (bars_[bar - 1] == value)
        return;
    bars_[bar - 1] = value;
    bar_change(bar);
}

void PageForm::reject(int box, const std::string& message) {
    messages_.push_back({.box = "Text" + as_text(box), .text = message});
}

void PageForm::text_change(int box) {
    if (box == 7) {
        redraw();
        return;
    }
    const BoxOutcome outcome = box_outcome(box_of(box), text(box));
    switch (box) {
    case 1:
    case 3: {
        double& member = box == 1 ? state_.drop_height : state_.plane_speed;
        member = outcome.member;
        if (outcome.accepted) {
            set_bar(box, outcome.bar);
        } else {
            reject(box, outcome.message);
            set_text(box, outcome.put_back);
        }
        return;
    }
    case 2:
        state_.dive_angle = outcome.member;
        if (outcome.accepted) {
            set_bar(2, outcome.bar);
        } else {
            reject(2, outcome.message);
            set_text(2, outcome.put_back);
            state_.dive_angle = startup_member(Box::angle);
            redraw();
        }
        return;
    default:
        if (box == 4)
            state_.err_height = outcome.member;
        else if (box == 5)
            state_.err_angle = outcome.member;
        else
            state_.err_speed = static_cast<float>(outcome.member);
        if (outcome.accepted) {
            redraw();
        } else {
            reject(box, outcome.message);
            set_text(box, outcome.put_back);
        }
        return;
    }
}

void PageForm::bar_change(int bar) {
    const int value = bars_[bar - 1];
    switch (bar) {
    case 1:
        state_.drop_height = value;
        set_text(1, as_text(value));
        break;
    case 2:
        state_.dive_angle = value; // degrees, until the text is read back
        set_text(2, as_text(value));
        state_.dive_angle = box_outcome(Box::angle, texts_[1]).member;
        break;
    default:
        state_.plane_speed = value;
        set_text(3, as_text(value));
        break;
    }
    redraw();
}

void PageForm::scale_change() {
    label8_ = as_text(scale_percent(scale_bar_));
    state_.sight_scale = scale_bar_;
    redraw();
}

void PageForm::type_text(int box, const std::string& value) {
    if (box < 1 || box > 7)
        return;
    set_text(box, value);
}

void PageForm::move_bar(int bar, int value) {
    if (bar < 1 || bar > 3)
        return;
    set_bar(bar, value);
}

void PageForm::move_scale(int value) {
    value = std::clamp(value, scale_bar_minimum(), scale_bar_maximum());
    if (value == scale_bar_)
        return;
    scale_bar_ = value;
    scale_change();
}

void PageForm::tick_errors(bool ticked) {
    if (ticked == controls_.Check1)
        return;
    controls_.Check1 = ticked;
    if (ticked) {
        // The band goes over the picture already shown, without a redraw.
        SightState band = state_;
        band_state_ = band;
        PixelSurface scratch(1, 1, 1, 1);
        sight_err(state_, scratch, state_.err_height, state_.err_angle, state_.err_speed);
        picture_changed_ = true;
    } else {
        redraw();
    }
}

void PageForm::tick_target(bool ticked) {
    if (ticked == controls_.Check2)
        return;
    controls_.Check2 = ticked;
    target_list_enabled_ = ticked;
    target_speed_enabled_ = ticked && takes_target_speed(controls_.Combo2);
    redraw();
}

void PageForm::pick_reticle(const std::string& name) {
    controls_.Combo1 = name;
    redraw();
}

void PageForm::pick_target(const std::string& name) {
    controls_.Combo2 = name;
    target_speed_enabled_ = takes_target_speed(name);
    redraw();
}

void PageForm::pan(int dx, int dy) {
    state_.center_x += dx;
    state_.center_y += dy;
    redraw();
}

void PageForm::recentre() {
    state_.center_x = recentred_x;
    state_.center_y = recentred_y;
    redraw();
}

void PageForm::place_centre(int x, int y) {
    state_.center_x = x;
    state_.center_y = y;
    redraw();
}

void PageForm::refresh() {
    redraw();
}

void PageForm::draw(PixelSurface& picture, PixelSurface* overlay, const CaptionWords& words) const {
    SightState state = drawn_state_;
    Sight_draw(state, drawn_controls_, picture, state.sight_scale, words);
    if (!band_state_)
        return;
    SightState band = *band_state_;
    sight_err(band, picture, band.err_height, band.err_angle, band.err_speed);
    if (overlay != nullptr) {
        overlay->fill(0xFFFFFFFFu);
        band = *band_state_;
        sight_err(band, *overlay, band.err_height, band.err_angle, band.err_speed);
    }
}

} // namespace stelovir::web
