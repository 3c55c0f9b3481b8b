#pragma once

#include "cli/units.h"
#include "inputs/number_field.h"

#include <QString>

#include <cstdint>
#include <string_view>
#include <variant>

namespace stelovir {

// The values FROM, FROM + STEP, ... up to TO, as "FROM:TO:STEP" names them,
// or the one value of a plain number, in the box's unit.
struct ValueGrid {
    double from = 0;
    double to = 0;
    double step = 1;
    std::int64_t count = 1;

    // The i-th value, 0 <= i < count, never past TO: the last one is TO
    // itself when the steps reach it but for rounding.
    double value(std::int64_t i) const;
};

// The most values a grid may have.
inline constexpr std::int64_t grid_limit = 1'000'000;

// Whether a text is written as a grid rather than as one value.
bool is_grid_text(std::string_view text);

// Reads a grid given to the option; the message when it is malformed, empty
// or reversed, its step is not above zero, or it has more than grid_limit
// values. Its numbers may carry a unit of the quantity ("1000ft:5000ft:500ft");
// one unit written applies to the numbers written without.
std::variant<ValueGrid, QString> read_grid(std::string_view option, std::string_view text,
                                           Quantity quantity);

// Reads a grid given to the option for a box and checks its values as the
// box checks a number pasted into it (see paste_into_box): the box's message
// for a value it rejects. The values the box keeps form one stretch, so the
// grid's ends decide.
std::variant<ValueGrid, QString> read_grid_for(const NumberField& field, std::string_view option,
                                               std::string_view text,
                                               Quantity quantity = Quantity::plain);

} // namespace stelovir
