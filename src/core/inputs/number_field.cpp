#include "inputs/number_field.h"

#include "sight/constants.h"
#include "surface/number_text.h"

#include <algorithm>
#include <type_traits>

namespace stelovir {

double NumberField::member(double number) const {
    switch (unit) {
    case MemberUnit::degrees_to_radians:
        return number * single_pi / 180;
    case MemberUnit::single_precision:
        return static_cast<float>(number);
    case MemberUnit::as_typed:
        break;
    }
    return number;
}

bool NumberField::accepts(double member_value) const {
    const double lowest = member(low);
    return (low_included ? member_value >= lowest : member_value > lowest) &&
           member_value < member(high);
}

int NumberField::bar_position(double number) const {
    return std::clamp(scroll_integer(number), bar_minimum, bar_maximum);
}

double member_of_text(const NumberField& field, std::string_view text) {
    return field.member(read_number(text));
}

namespace {

// Calls use with the member of state that member names: a double, or the
// speed error's float.
template <typename State, typename Use> auto on_member(State& state, BoxMember member, Use use) {
    switch (member) {
    case BoxMember::drop_height:
        return use(state.drop_height);
    case BoxMember::dive_angle:
        return use(state.dive_angle);
    case BoxMember::plane_speed:
        return use(state.plane_speed);
    case BoxMember::err_height:
        return use(state.err_height);
    case BoxMember::err_angle:
        return use(state.err_angle);
    case BoxMember::err_speed:
        break;
    }
    return use(state.err_speed);
}

} // namespace

double member_in(const SightState& state, const NumberField& field) {
    return on_member(state, field.sets, [](auto member) { return double{member}; });
}

void store_member(SightState& state, const NumberField& field, double value) {
    on_member(state, field.sets, [value](auto& member) {
        member = static_cast<std::remove_reference_t<decltype(member)>>(value);
    });
}

TextChange text_changed(const NumberField& field, std::string_view text) {
    const double number = read_number(text);
    TextChange change;
    change.member = field.member(number);
    if (field.accepts(change.member)) {
        // A box with a bar leaves the redraw to the bar's handler, which runs
        // only when the bar moves.
        if (field.has_bar())
            change.bar = field.bar_position(number);
        else
            change.redraw = true;
        return change;
    }
    change.message = field.message;
    change.put_back = integer_text(field.put_back);
    if (field.restores_after_put_back) {
        change.member_after_put_back = field.member(field.put_back);
        change.redraw = true;
    }
    return change;
}

BarChange bar_changed(const NumberField& field, int position) {
    // A member kept in another unit than the text's holds the position as it
    // stands until it is read back from the box.
    return {.member = static_cast<double>(position),
            .text = integer_text(position),
            .reread = field.unit != MemberUnit::as_typed};
}

} // namespace stelovir
