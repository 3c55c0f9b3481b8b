#include "page_form.h"

#include "inputs/input_fields.h"
#include "inputs/sight_setup.h"
#include "page_inputs.h"
#include "redraw/sight_draw.h"
#include "redraw/sight_err.h"

#include <algorithm>
#include <utility>

namespace stelovir::web {

// Start-up as the window leaves it: the boxes with their put-back texts and
// their bars there too, the scale and its label, every switchable control
// disabled, the first picture drawn.
PageForm::PageForm() {
    SightSetup setup = startup_setup();
    state_ = setup.state;
    controls_ = std::move(setup.controls);
    for (int box = 1; box <= 6; ++box) {
        const NumberField& field = *number_field(box);
        const NumberBox shown = startup_box(field);
        texts_[box - 1] = shown.text;
        if (field.has_bar())
            bars_.at(box - 1) = shown.bar;
    }
    texts_[6] = controls_.Text7;
    scale_bar_ = static_cast<int>(state_.sight_scale);
    label8_ = scale::scale_changed(scale_bar_).label;
    redraw();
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
    picture_changed_ = false;
}

std::vector<InputMessage> PageForm::take_messages() {
    return std::exchange(messages_, {});
}

// The window draws at once on every redraw, so what it shows after an action
// is what its last redraw drew: the state as it stood then.
void PageForm::redraw() {
    drawn_state_ = state_;
    drawn_controls_ = controls();
    band_state_.reset();
    picture_changed_ = true;
}

NumberBox PageForm::number_box(const NumberField& field, int box) const {
    return {.text = text(box),
            .bar = field.has_bar() ? bars_.at(box - 1) : 0,
            .member = member_in(state_, field)};
}

// The cascade changes only this box, its bar and its member, and nothing
// after its last redraw, so the picture is redrawn once, on the state it
// leaves.
void PageForm::take(const NumberField& field, int box, const BoxOutcome& outcome) {
    texts_[box - 1] = outcome.box.text;
    if (field.has_bar())
        bars_.at(box - 1) = outcome.box.bar;
    store_member(state_, field, outcome.box.member);
    if (outcome.message)
        messages_.push_back({.box = field.box, .text = outcome.message});
    if (outcome.redraws > 0)
        redraw();
}

void PageForm::type_text(int box, const std::string& typed) {
    if (box == 7) {
        // The target speed has no rule: its handler only redraws.
        texts_[6] = typed;
        redraw();
        return;
    }
    if (const NumberField* field = number_field(box))
        take(*field, box, paste_into(*field, number_box(*field, box), typed));
}

void PageForm::move_bar(int bar, int value) {
    const NumberField* field = number_field(bar);
    if (field == nullptr || !field->has_bar())
        return;
    // A scroll bar keeps its value inside its range.
    value = std::clamp(value, field->bar_minimum, field->bar_maximum);
    take(*field, bar, scroll_bar_to(*field, number_box(*field, bar), value));
}

void PageForm::move_scale(int value) {
    value = std::clamp(value, scale::bar_minimum, scale::bar_maximum);
    if (value == scale_bar_)
        return;
    scale_bar_ = value;
    const scale::ScaleChange change = scale::scale_changed(scale_bar_);
    label8_ = change.label;
    state_.sight_scale = change.sight_scale;
    redraw();
}

void PageForm::show_percent(int percent) {
    if (const std::optional<int> bar = scale::bar_for_percent(percent))
        move_scale(*bar);
}

void PageForm::apply(const OptionChange& change) {
    for (const Enabling& enabling : change.enablings)
        enabled_.at(static_cast<std::size_t>(enabling.control)) = enabling.enabled;
    if (change.draw_band_over) {
        // The band goes over the picture already shown: it is drawn with the
        // state as it stands now, whenever the page paints.
        band_state_ = state_;
        picture_changed_ = true;
    }
    if (change.redraw)
        redraw();
}

void PageForm::tick_errors(bool ticked) {
    if (ticked == controls_.Check1)
        return;
    controls_.Check1 = ticked;
    apply(band_clicked(ticked));
}

void PageForm::tick_target(bool ticked) {
    if (ticked == controls_.Check2)
        return;
    controls_.Check2 = ticked;
    apply(marker_clicked(ticked, controls_.Combo2));
}

void PageForm::pick_target(const std::string& name) {
    controls_.Combo2 = name;
    apply(target_picked(name));
}

// The page shows no reticle pictures beside the list: only the redraw is
// applied.
void PageForm::pick_reticle(const std::string& name) {
    controls_.Combo1 = name;
    if (reticle_picked(name).redraw)
        redraw();
}

void PageForm::move_centre(CentreMove move) {
    const Centre centre = centre_moved(move, {state_.center_x, state_.center_y});
    place_centre(centre.x, centre.y);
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
