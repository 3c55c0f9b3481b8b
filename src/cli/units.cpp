#include "cli/units.h"

#include "cli/number_format.h"
#include "output/solution_summary.h"

#include <array>
#include <charconv>
#include <string>

namespace stelovir {

namespace {

struct UnitName {
    std::string_view name;
    Quantity quantity;
    double factor;
};

constexpr double foot_m = 0.3048;
constexpr double knot_kmh = 1.852;
constexpr double mile_per_hour_kmh = 1.609344;

// Longer names first, so that "km/h" is not read as "h" after "km/".
constexpr std::array<UnitName, 7> unit_names{{
    {"km/h", Quantity::speed, 1},
    {"m/s", Quantity::speed, 3.6},
    {"mph", Quantity::speed, mile_per_hour_kmh},
    {"kt", Quantity::speed, knot_kmh},
    {"kn", Quantity::speed, knot_kmh},
    {"ft", Quantity::length, foot_m},
    {"m", Quantity::length, 1},
}};

bool ends_with_unit(std::string_view text, std::string_view unit) {
    if (text.size() <= unit.size())
        return false;
    const std::string_view tail = text.substr(text.size() - unit.size());
    for (std::size_t i = 0; i < unit.size(); ++i) {
        const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? char(tail[i] - 'A' + 'a') : tail[i];
        if (c != unit[i])
            return false;
    }
    return true;
}

} // namespace

WrittenValue split_unit(std::string_view text, Quantity quantity) {
    std::string_view trimmed = text;
    while (!trimmed.empty() && trimmed.back() == ' ')
        trimmed.remove_suffix(1);
    for (const UnitName& unit : unit_names) {
        if (unit.quantity != quantity || !ends_with_unit(trimmed, unit.name))
            continue;
        std::string_view number = trimmed.substr(0, trimmed.size() - unit.name.size());
        while (!number.empty() && number.back() == ' ')
            number.remove_suffix(1);
        // Only a number the unit follows: "12,5m" stays the box's own reading.
        if (!plain_number(number))
            break;
        return {.number = std::string(number),
                .factor = unit.factor,
                .unit = std::string(trimmed.substr(trimmed.size() - unit.name.size()))};
    }
    return {.number = std::string(text), .factor = 1, .unit = {}};
}

std::string in_box_unit(const WrittenValue& value, double number) {
    if (value.unit.empty())
        return value.number;
    // Twelve digits: a foot in metres is exact, the last bits of the product are not.
    char digits[64];
    const auto end = std::to_chars(digits, digits + sizeof digits, number * value.factor,
                                   std::chars_format::general, 12)
                         .ptr;
    return shortest_digits(std::stod(std::string(digits, end)));
}

QString OutputUnits::length_name() const {
    return shown_unit(length_unit(system));
}

QString OutputUnits::speed_name() const {
    return shown_unit(speed_unit(system));
}

OutputUnits output_units(UnitSystem system) {
    if (system == UnitSystem::imperial)
        return {.system = system,
                .length_factor = 1 / foot_m,
                .speed_factor = 1 / knot_kmh,
                .length_key = "ft",
                .speed_key = "kt"};
    return {.system = system,
            .length_factor = 1,
            .speed_factor = 1,
            .length_key = "m",
            .speed_key = "kmh"};
}

} // namespace stelovir
