#pragma once

#include "cli/box_rules.h"
#include "cli/decimal_number.h"
#include "cli/units.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace stelovir {

// The values FROM, FROM + STEP, ... up to TO, as "FROM:TO:STEP" names them,
// or the one value of a plain number. The steps are taken in decimal, in the
// unit the numbers are written in, so that each value is the number its
// text would be: "1:90:1.1" holds 28.5 itself, as "--angle 28.5" does.
struct ValueGrid {
    Decimal from;
    Decimal to;
    Decimal step = Decimal::whole(1);
    std::int64_t count = 1;
    std::string unit;                   // written on each of its numbers; "" for none
    Decimal factor = Decimal::whole(1); // from the unit to the box's
    Quantity quantity = Quantity::plain;

    // One value, in the box's unit.
    static ValueGrid single(double value);
    // count whole numbers from from, step apart.
    static ValueGrid whole_numbers(long long from, long long step, std::int64_t count);

    // The i-th value, 0 <= i < count, as written: from + i · step.
    Decimal written(std::int64_t i) const;
    // The same in the box's unit, the double nearest to it.
    double value(std::int64_t i) const;
    // The i-th value quoted as if it were written alone, with its unit and
    // what that is in the box's unit: «250kt» (463 км/ч); «28.5».
    QString quoted_value(std::int64_t i) const;
};

// The most values a grid may have.
inline constexpr std::int64_t grid_limit = 1'000'000;

// Whether a text is written as a grid rather than as one value.
bool is_grid_text(std::string_view text);

// Reads a grid given to the option; the message when it is malformed, empty
// or reversed, its step is not above zero, it has more than grid_limit
// values, or a unit is written on some of its numbers only. Its numbers may
// carry a unit of the quantity, the same on each ("1000ft:5000ft:500ft").
std::variant<ValueGrid, QString> read_grid(std::string_view option, std::string_view text,
                                           Quantity quantity);

// Reads a grid given to the option for a box and checks its values as the
// box checks a number pasted into it (see paste_into_box): the box's message
// for a value it rejects. The values the box keeps form one stretch, so the
// grid's ends decide.
std::variant<ValueGrid, QString> read_grid_for(GridBox box, std::string_view option,
                                               std::string_view text);

// What the numbers of a box measure: a length, a plain angle, a speed.
Quantity quantity_of(GridBox box);

} // namespace stelovir
