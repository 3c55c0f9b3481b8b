#pragma once

#include "cli/decimal_number.h"
#include "sight/output_units.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace stelovir {

// What an input measures, for the units it may be written in.
enum class Quantity { length, speed, plain };

// A number with the unit written after it: the number as written and the
// unit's exact factor to the box's unit (metres, km/h).
struct UnitNumber {
    Decimal number;
    std::string unit; // as written: "FT", "km/h"
    Decimal factor;   // 0.3048 for feet; 1 for the box's own unit
};

// How a value is written: a text for the box as it is (no letters after its
// number: "1500", "12,5", "abc"), or a number with a unit of the quantity.
using WrittenNumber = std::variant<std::string, UnitNumber>;

// Reads how a value is written. A number with letters after it is read only
// when the letters are a unit of the quantity, in any letter case: m, ft,
// feet, foot for a length; km/h, kmh, kph, kt, kts, kn, knot, knots, mph,
// m/s, mps for a speed; none for a plain number (the angle). Anything else
// is refused: the message says why and which units the quantity takes, to
// follow "OPTION «VALUE»: ".
std::variant<WrittenNumber, QString> read_written_number(std::string_view text, Quantity quantity);

// The value of a number with its unit in the box's unit, exactly.
Decimal in_box_unit(const UnitNumber& value);

// The output units: their system, their names in CSV headings and JSON
// members, and the conversions from the boxes' metres and km/h.
struct OutputUnits {
    UnitSystem system = UnitSystem::metric;
    const char* length_key = "m";  // "m", "ft"
    const char* speed_key = "kmh"; // "kmh", "kt"

    double length(double metres) const { return length_in(system, metres); }
    double speed(double kmh) const { return speed_in(system, kmh); }
    QString length_name() const; // "м", "фт"
    QString speed_name() const;  // "км/ч", "уз"
};

OutputUnits output_units(UnitSystem system);

} // namespace stelovir
