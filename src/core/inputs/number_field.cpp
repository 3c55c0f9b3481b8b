#include "inputs/number_field.h"

#include "sight/constants.h"
#include "surface/number_text.h"

#include <algorithm>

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

PastedNumber paste_number(const NumberField& field, std::string_view text, int bar) {
    const double number = read_number(text);
    const double value = field.member(number);
    if (!field.accepts(value))
        return {.accepted = false,
                .member = field.member(field.put_back),
                .text = integer_text(field.put_back)};
    if (field.has_bar()) {
        // The position written back is read and tested again: a speed of
        // 700.6 passes, moves the bar to 701, and 701 does not.
        const int position = field.bar_position(number);
        if (position != bar)
            return paste_number(field, integer_text(position), position);
    }
    return {.accepted = true, .member = value, .text = std::string(text)};
}

} // namespace stelovir
