#include "inputs/form_model.h"

#include "inputs/centre_moves.h"
#include "inputs/input_fields.h"
#include "inputs/live_taking.h"
#include "redraw/routine_table.h"
#include "sight/constants.h"
#include "sight/startup_values.h"
#include "surface/number_text.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace stelovir {

namespace {

constexpr std::array<const NumberField*, 6> number_fields{&fields::drop_height, &fields::dive_angle,
                                                          &fields::plane_speed, &fields::err_height,
                                                          &fields::err_angle,   &fields::err_speed};

// The number box a vertical scroll bar is kept in step with, and back.
constexpr Box box_of(Bar bar) {
    return static_cast<Box>(index_of(bar));
}
constexpr Bar bar_of(Box box) {
    return static_cast<Bar>(index_of(box));
}

// Text1 to Text3, which a live feed fills.
constexpr bool is_main(Box box) {
    return index_of(box) < main_box_count;
}

constexpr std::pair<int, int> range_of(Bar bar) {
    if (bar == Bar::HScroll1)
        return {scale::bar_minimum, scale::bar_maximum};
    const NumberField& field = *number_fields[index_of(bar)];
    return {field.bar_minimum, field.bar_maximum};
}

} // namespace

const NumberField* number_field(Box box) {
    return box == Box::Text7 ? nullptr : number_fields[index_of(box)];
}

Box box_of(const NumberField& field) {
    const auto found = std::find(number_fields.begin(), number_fields.end(), &field);
    return static_cast<Box>(found - number_fields.begin());
}

ControlView control_view(const FormControls& controls) {
    const auto main_text = [&controls](Box box) -> const std::string& {
        const std::size_t i = index_of(box);
        return controls.live.on && controls.live.out_of_range[i] ? controls.live.accepted[i]
                                                                 : controls.text(box);
    };
    return {.Text1 = main_text(Box::Text1),
            .Text2 = main_text(Box::Text2),
            .Text3 = main_text(Box::Text3),
            .Text7 = controls.text(Box::Text7),
            .Combo1 = controls.list(List::Combo1),
            .Combo2 = controls.list(List::Combo2),
            .Check1 = controls.ticked(Check::Check1),
            .Check2 = controls.ticked(Check::Check2)};
}

int FormOutcome::redraws() const {
    return static_cast<int>(std::count_if(steps.begin(), steps.end(), [](const FormStep& step) {
        return std::holds_alternative<Redrawn>(step);
    }));
}

const MessageShown* FormOutcome::first_message() const {
    for (const FormStep& step : steps)
        if (const auto* message = std::get_if<MessageShown>(&step))
            return message;
    return nullptr;
}

// As the controls are made: each box shows its own name, the target speed
// "0", the bars their first values, the lists their first entries;
// everything is enabled.
FormModel::FormModel() {
    controls_.texts = {
        "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", integer_text(startup::target_speed)};
    controls_.bars = {3000, 90, 140, 10};
    controls_.label8 = "Label8";
    controls_.lists = {std::string(reticle_routines.front().name),
                       std::string(target_routines.front().name)};
    controls_.enabled.fill(true);
}

ControlView FormModel::control_view() const {
    return stelovir::control_view(controls_);
}

// Every assignment that changes a text or a value runs that control's
// handler at once, before the next step.
FormOutcome FormModel::load(FormView* view) {
    FormOutcome outcome;
    const auto previous = std::pair(std::exchange(outcome_, &outcome), std::exchange(view_, view));
    state_.deg_to_rad = static_cast<float>(single_pi / 180);
    set_text(Box::Text1, integer_text(startup::drop_height));
    set_text(Box::Text2, integer_text(startup::dive_angle));
    set_text(Box::Text3, integer_text(startup::plane_speed));
    for (const Box box : {Box::Text4, Box::Text5, Box::Text6})
        set_text(box, integer_text(startup::error));
    apply({.enablings = {{Switchable::Text4, false},
                         {Switchable::Text5, false},
                         {Switchable::Text6, false},
                         {Switchable::Text7, false},
                         {Switchable::Label10, false},
                         {Switchable::Combo2, false}}});
    state_.center_x = startup::center_x;
    state_.center_y = startup::center_y;
    set_bar(Bar::HScroll1, startup::sight_scale);
    set_bar(Bar::VScroll1, startup::drop_height);
    set_bar(Bar::VScroll2, startup::dive_angle);
    set_bar(Bar::VScroll3, startup::plane_speed);
    std::tie(outcome_, view_) = previous;
    return outcome;
}

FormOutcome FormModel::act(const FormAction& action, FormView* view) {
    FormOutcome outcome;
    const auto previous = std::pair(std::exchange(outcome_, &outcome), std::exchange(view_, view));
    std::visit([this](const auto& a) { take(a); }, action);
    std::tie(outcome_, view_) = previous;
    return outcome;
}

void FormModel::draw(FormView& view) {
    view.happen(Redrawn{}, state_, controls_);
}

void FormModel::step(FormStep step) {
    outcome_->steps.push_back(std::move(step));
    if (view_ != nullptr)
        view_->happen(outcome_->steps.back(), state_, controls_);
}

// The main boxes and their bars take no user's edit while live.
void FormModel::take(const TextEdited& edit) {
    if (controls_.live.on && is_main(edit.box))
        return;
    controls_.texts[index_of(edit.box)] = edit.text;
    text_change(edit.box);
}

// The user's own move shows already; a value past an end is shown where the
// bar stops.
void FormModel::take(const BarMoved& move) {
    if (controls_.live.on && move.bar != Bar::HScroll1)
        return;
    const auto [low, high] = range_of(move.bar);
    const int value = std::clamp(move.value, low, high);
    int& shown = controls_.bars[index_of(move.bar)];
    if (value == shown)
        return;
    shown = value;
    if (value != move.value)
        step(BarShown{.bar = move.bar, .value = value});
    bar_change(move.bar);
}

void FormModel::take(const BoxTicked& tick) {
    if (controls_.ticked(tick.check) == tick.ticked)
        return;
    controls_.checks[index_of(tick.check)] = tick.ticked;
    if (tick.check == Check::Check1)
        band_click();
    else
        marker_click();
}

void FormModel::take(const EntryPicked& pick) {
    controls_.lists[index_of(pick.list)] = pick.name;
    if (pick.list == List::Combo1)
        reticle_click();
    else
        target_click();
}

void FormModel::take(const ListTextTyped& typed) {
    controls_.lists[index_of(typed.list)] = typed.text;
}

void FormModel::take(const ButtonClicked& click) {
    button_click(click.button);
}

void FormModel::take(const CentrePlaced& place) {
    place_centre(place.x, place.y);
}

void FormModel::take(const LiveBegun&) {
    if (controls_.live.on)
        return;
    controls_.live.on = true;
    for (std::size_t i = 0; i < main_box_count; ++i)
        controls_.live.accepted[i] = controls_.texts[i];
    step(LiveShown{true});
}

// Each box in turn: its text, its bar, whether it is in range; then one
// redraw, only when all three are in range.
void FormModel::take(const LiveValues& values) {
    take(LiveBegun{});
    const std::array<double, main_box_count> measured{values.height_m, values.angle_deg,
                                                      values.speed_kmh};
    bool all_in_range = true;
    for (std::size_t i = 0; i < main_box_count; ++i) {
        const Box box = static_cast<Box>(i);
        const NumberField& field = *number_fields[i];
        const LiveTaking taking = live_taking(field, measured[i]);
        show_live(box, taking.text, taking.bar);
        if (taking.in_range) {
            store_member(state_, field, taking.member);
            controls_.live.accepted[i] = taking.text;
        }
        all_in_range = all_in_range && taking.in_range;
        bool& out = controls_.live.out_of_range[i];
        if (out == taking.in_range) {
            out = !taking.in_range;
            step(RangeShown{.box = box, .out_of_range = out});
        }
    }
    if (all_in_range)
        step(Redrawn{});
}

// Each box's bar is put where its last accepted text's number puts it, and
// the text is then taken as typed: its handler finds the bar in place, so
// the member becomes the text's number and nothing cascades.
void FormModel::take(const LiveEnded&) {
    if (!controls_.live.on)
        return;
    LiveControls& live = controls_.live;
    live.on = false;
    step(LiveShown{false});
    for (std::size_t i = 0; i < main_box_count; ++i) {
        const Box box = static_cast<Box>(i);
        if (std::exchange(live.out_of_range[i], false))
            step(RangeShown{.box = box, .out_of_range = false});
        const std::string text = std::exchange(live.accepted[i], {});
        show_live(box, text, number_fields[i]->bar_position(read_number(text)));
        text_change(box);
    }
    step(Redrawn{});
}

void FormModel::show_live(Box box, const std::string& text, std::optional<int> bar) {
    std::string& shown = controls_.texts[index_of(box)];
    if (shown != text) {
        shown = text;
        step(TextShown{.box = box, .text = text, .changed = true});
    }
    int& position = controls_.bars[index_of(bar_of(box))];
    if (bar && *bar != position) {
        position = *bar;
        step(BarShown{.bar = bar_of(box), .value = position});
    }
}

void FormModel::set_text(Box box, std::string text) {
    std::string& shown = controls_.texts[index_of(box)];
    const bool changed = text != shown;
    shown = text;
    step(TextShown{.box = box, .text = std::move(text), .changed = changed});
    if (changed)
        text_change(box);
}

void FormModel::set_bar(Bar bar, int value) {
    int& shown = controls_.bars[index_of(bar)];
    if (value == shown)
        return;
    shown = value;
    step(BarShown{.bar = bar, .value = value});
    bar_change(bar);
}

// Text1 to Text6 follow their fields' rules; Text7, the target speed, has
// none: the drawing reads its number, and its handler only redraws.
void FormModel::text_change(Box box) {
    const NumberField* field = number_field(box);
    if (field == nullptr) {
        step(Redrawn{});
        return;
    }
    const TextChange change = text_changed(*field, controls_.text(box));
    store_member(state_, *field, change.member);
    // A box with a bar leaves the redraw to the bar's handler, which runs
    // only when the bar moves.
    if (change.bar)
        set_bar(bar_of(box), *change.bar);
    if (change.message)
        step(MessageShown{field});
    if (change.put_back)
        set_text(box, *change.put_back);
    if (change.member_after_put_back)
        store_member(state_, *field, *change.member_after_put_back);
    if (change.redraw)
        step(Redrawn{});
}

void FormModel::bar_change(Bar bar) {
    if (bar == Bar::HScroll1) {
        scale_change();
        return;
    }
    const Box box = box_of(bar);
    const NumberField& field = *number_fields[index_of(bar)];
    const BarChange change = bar_changed(field, controls_.bar(bar));
    store_member(state_, field, change.member);
    set_text(box, change.text);
    // The dive angle holds the position in degrees until its text is read
    // back.
    if (change.reread)
        store_member(state_, field, member_of_text(field, controls_.text(box)));
    step(Redrawn{});
}

void FormModel::scale_change() {
    const scale::ScaleChange change = scale::scale_changed(controls_.bar(Bar::HScroll1));
    controls_.label8 = change.label;
    step(LabelShown{change.label});
    state_.sight_scale = change.sight_scale;
    step(Redrawn{});
}

void FormModel::band_click() {
    apply(band_clicked(controls_.ticked(Check::Check1)));
}

void FormModel::marker_click() {
    apply(marker_clicked(controls_.ticked(Check::Check2), controls_.list(List::Combo2)));
}

void FormModel::target_click() {
    apply(target_picked(controls_.list(List::Combo2)));
}

void FormModel::reticle_click() {
    const ReticleChange change = reticle_picked(controls_.list(List::Combo1));
    if (change.picture) {
        controls_.reticle_picture = *change.picture;
        step(PictureShown{*change.picture});
    }
    if (change.redraw)
        step(Redrawn{});
}

void FormModel::apply(const OptionChange& change) {
    for (const Enabling& enabling : change.enablings) {
        controls_.enabled[index_of(enabling.control)] = enabling.enabled;
        step(EnablingShown{.control = enabling.control, .enabled = enabling.enabled});
    }
    if (change.draw_band_over)
        step(BandDrawnOver{});
    if (change.redraw)
        step(Redrawn{});
}

void FormModel::button_click(Button button) {
    switch (button) {
    case Button::Command2:
        step(ExitAsked{});
        return;
    case Button::Command3:
        step(AboutAsked{});
        return;
    case Button::Command4:
        step(SaveAsked{});
        return;
    case Button::Command5:
        move_centre(CentreMove::up);
        return;
    case Button::Command6:
        move_centre(CentreMove::right);
        return;
    case Button::Command7:
        move_centre(CentreMove::left);
        return;
    case Button::Command8:
        move_centre(CentreMove::down);
        return;
    case Button::Command9:
        break;
    }
    move_centre(CentreMove::recentre);
}

void FormModel::move_centre(CentreMove move) {
    const Centre centre = centre_moved(move, {state_.center_x, state_.center_y});
    place_centre(centre.x, centre.y);
}

void FormModel::place_centre(int x, int y) {
    state_.center_x = x;
    state_.center_y = y;
    step(Redrawn{});
}

const FormModel& loaded_form() {
    static const FormModel loaded = [] {
        FormModel form;
        form.load();
        return form;
    }();
    return loaded;
}

} // namespace stelovir
