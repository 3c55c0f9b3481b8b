#pragma once

#include "sight/output_units.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace stelovir {

// What an input measures, for the units it may be written in.
enum class Quantity { length, speed, plain };

// A value as written, split into its number and the factor that turns it
// into the box's unit (metres, km/h): "1500ft" is "1500" times 0.3048.
struct WrittenValue {
    std::string number; // the text before the unit, as written
    double factor = 1;  // 1 for no unit or the box's own
    std::string unit;   // the unit as written, "" for none
};

// Splits off a unit the quantity may be written in, in any letter case:
// m, ft for a length; km/h, kt, kn, mph, m/s for a speed. A text without a
// known unit is all number.
WrittenValue split_unit(std::string_view text, Quantity quantity);

// The number a value with a unit means in the box's unit, as the box would
// be given it: the shortest digits; the text itself without a unit.
std::string in_box_unit(const WrittenValue& value, double number);

// The output units' names and factors from the box's units.
struct OutputUnits {
    UnitSystem system = UnitSystem::metric;
    double length_factor = 1;    // metres to the output's length unit
    double speed_factor = 1;     // km/h to the output's speed unit
    const char* length_key;      // "m", "ft": in CSV and JSON names
    const char* speed_key;       // "kmh", "kt"
    QString length_name() const; // "м", "фт"
    QString speed_name() const;  // "км/ч", "уз"
};

OutputUnits output_units(UnitSystem system);

} // namespace stelovir
