#include "page_inputs.h"

#include "inputs/input_fields.h"
#include "inputs/sight_setup.h"
#include "surface/number_text.h"

#include <array>

namespace stelovir::web {

namespace {

const NumberField& field(Box box) {
    static constexpr std::array<const NumberField*, 6> table{
        &fields::drop_height, &fields::dive_angle, &fields::plane_speed,
        &fields::err_height,  &fields::err_angle,  &fields::err_speed};
    return *table[static_cast<std::size_t>(box)];
}

} // namespace

BoxOutcome box_outcome(Box box, std::string_view text) {
    const NumberField& f = field(box);
    const double number = read_number(text);
    BoxOutcome outcome;
    outcome.member = f.member(number);
    outcome.accepted = f.accepts(outcome.member);
    if (outcome.accepted) {
        if (f.has_bar())
            outcome.bar = f.bar_position(number);
    } else {
        outcome.message = f.message;
        outcome.put_back = integer_text(f.put_back);
    }
    return outcome;
}

double startup_member(Box box) {
    return field(box).member(field(box).put_back);
}

int bar_minimum(Box box) {
    return field(box).bar_minimum;
}

int bar_maximum(Box box) {
    return field(box).bar_maximum;
}

int scale_bar_minimum() {
    return scale::bar_minimum;
}

int scale_bar_maximum() {
    return scale::bar_maximum;
}

int scale_percent(int bar) {
    return scale::label_percent(bar);
}

std::optional<int> scale_bar_for_percent(long long percent) {
    return scale::bar_for_percent(percent);
}

void startup(SightState& state, ControlView& controls) {
    SightSetup setup = startup_setup();
    state = setup.state;
    controls = std::move(setup.controls);
}

} // namespace stelovir::web
