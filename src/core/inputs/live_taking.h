#pragma once

#include "inputs/number_field.h"

#include <optional>
#include <string>

namespace stelovir {

// What one of the three main boxes makes of a value measured outside the
// form (a simulator's height, dive angle or speed) while the form is live.
// The value is shown, not typed: no handler runs, and its bar does not
// round it.
struct LiveTaking {
    // Within the box's range, tested as the box tests a typed number, on the
    // value as measured.
    bool in_range = false;
    // The box's text: the value with the box's live decimals, and more where
    // fewer would read back as a number the box refuses (99.4 m shows as
    // "99.4", not "99").
    std::string text;
    // Where the bar stands: for a value in range, where the text's number
    // puts it, as the box's handler would; for another, the value rounded and
    // stopped at the bar's ends; nothing for a value that is not a number.
    std::optional<int> bar;
    // For a value in range, its member's value: the value as measured, in the
    // member's unit.
    double member = 0;
};

LiveTaking live_taking(const NumberField& field, double value);

} // namespace stelovir
