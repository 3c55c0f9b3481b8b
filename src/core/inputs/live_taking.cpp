#include "inputs/live_taking.h"

#include "surface/number_style.h"
#include "surface/number_text.h"

#include <algorithm>
#include <cmath>

namespace stelovir {

namespace {

// Extra decimals tried for a value near an end of its range before its
// shortest digits are taken.
constexpr int most_extra_decimals = 6;

// A value that is no number, as such.
std::string not_finite_text(double value) {
    if (std::isnan(value))
        return "nan";
    return value > 0 ? "inf" : "-inf";
}

// The value with a number of decimals; a value that rounds to zero has no
// minus sign.
std::string fixed_text(double value, int decimals) {
    std::string text = fixed_digits(value, decimals);
    if (text.starts_with('-') && read_number(text) == 0)
        text.erase(0, 1);
    return text;
}

} // namespace

LiveTaking live_taking(const NumberField& field, double value) {
    LiveTaking taking;
    if (!std::isfinite(value)) {
        taking.text = not_finite_text(value);
        if (!std::isnan(value))
            taking.bar = value > 0 ? field.bar_maximum : field.bar_minimum;
        return taking;
    }
    taking.in_range = field.accepts(field.member(value));
    taking.text = fixed_text(value, field.live_decimals);
    if (!taking.in_range) {
        taking.bar = scroll_integer(std::clamp(value, static_cast<double>(field.bar_minimum),
                                               static_cast<double>(field.bar_maximum)));
        return taking;
    }
    // Shown so, the value stays one the box accepts once live mode ends and
    // its text is read as typed.
    const auto reads_in_range = [&field](const std::string& text) {
        return field.accepts(member_of_text(field, text));
    };
    for (int extra = 1; !reads_in_range(taking.text) && extra <= most_extra_decimals; ++extra)
        taking.text = fixed_text(value, field.live_decimals + extra);
    if (!reads_in_range(taking.text))
        taking.text = shortest_number_text(value);
    taking.member = field.member(value);
    taking.bar = field.bar_position(read_number(taking.text));
    return taking;
}

} // namespace stelovir
