#include "cli/units.h"

#include "cli/number_format.h"
#include "cli/value_quote.h"
#include "output/solution_summary.h"

#include <QCoreApplication>

#include <array>

namespace stelovir {

namespace {

struct UnitName {
    std::string_view name;
    Quantity quantity;
    std::string_view factor; // to metres or km/h, exactly
};

// The spellings pilots write, in lower case.
constexpr std::array<UnitName, 15> unit_names{{
    {"m", Quantity::length, "1"},
    {"ft", Quantity::length, "0.3048"},
    {"feet", Quantity::length, "0.3048"},
    {"foot", Quantity::length, "0.3048"},
    {"km/h", Quantity::speed, "1"},
    {"kmh", Quantity::speed, "1"},
    {"kph", Quantity::speed, "1"},
    {"kt", Quantity::speed, "1.852"},
    {"kts", Quantity::speed, "1.852"},
    {"kn", Quantity::speed, "1.852"},
    {"knot", Quantity::speed, "1.852"},
    {"knots", Quantity::speed, "1.852"},
    {"mph", Quantity::speed, "1.609344"},
    {"m/s", Quantity::speed, "3.6"},
    {"mps", Quantity::speed, "3.6"},
}};

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A sign a unit is written with: a letter of any script, a slash, a quote.
bool is_unit_sign(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           static_cast<unsigned char>(c) >= 0x80 || c == '/' || c == '\'' || c == '"';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

const UnitName* unit_named(std::string_view name) {
    for (const UnitName& unit : unit_names) {
        if (unit.name.size() != name.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) {
            const char c = name[i] >= 'A' && name[i] <= 'Z' ? char(name[i] - 'A' + 'a') : name[i];
            same = c == unit.name[i];
        }
        if (same)
            return &unit;
    }
    return nullptr;
}

// Where the digits of a number starting at from end: digits, a point,
// blanks, and an exponent with its digits.
std::size_t number_end(std::string_view text, std::size_t from) {
    std::size_t i = from;
    while (i < text.size()) {
        const char c = text[i];
        if (is_digit(c) || c == '.' || is_blank(c)) {
            ++i;
            continue;
        }
        if (c == 'e' || c == 'E') {
            std::size_t j = i + 1;
            if (j < text.size() && (text[j] == '+' || text[j] == '-'))
                ++j;
            if (j < text.size() && is_digit(text[j])) {
                i = j;
                continue;
            }
        }
        break;
    }
    return i;
}

QString not_a_unit(std::string_view unit, Quantity quantity) {
    const QString shown = stelovir::quoted(unit);
    switch (quantity) {
    case Quantity::length:
        return QCoreApplication::translate("cli",
                                           "«%1» — не единица длины: длина пишется в метрах (без "
                                           "единицы или m) или в футах (ft, feet, foot)")
            .arg(shown);
    case Quantity::speed:
        return QCoreApplication::translate(
                   "cli", "«%1» — не единица скорости: скорость пишется в км/ч (без единицы или "
                          "km/h, kmh, kph), в узлах (kt, kts, kn, knot, knots), в милях в час "
                          "(mph) или в метрах в секунду (m/s, mps)")
            .arg(shown);
    case Quantity::plain:
        break;
    }
    return QCoreApplication::translate("cli", "«%1» — не единица: угол пишется в градусах, без "
                                              "единицы")
        .arg(shown);
}

} // namespace

std::variant<WrittenNumber, QString> read_written_number(std::string_view text, Quantity quantity) {
    const std::string_view value = trimmed(text);
    const std::size_t first_digit = value.find_first_of("0123456789");
    if (first_digit == std::string_view::npos)
        return WrittenNumber(std::string(text)); // no number: the box's own reading
    const std::size_t end = number_end(value, first_digit);
    const std::string_view tail = trimmed(value.substr(end));
    if (std::ranges::none_of(tail, is_unit_sign))
        return WrittenNumber(std::string(text)); // "12,5": the box's own reading
    // The unit is the run of its signs at the end; before it, the number.
    std::size_t unit_start = value.size();
    while (unit_start > 0 && is_unit_sign(value[unit_start - 1]))
        --unit_start;
    const std::string_view unit = value.substr(unit_start);
    const UnitName* known = unit_named(unit);
    if (known == nullptr || known->quantity != quantity)
        return not_a_unit(unit.empty() ? tail : unit, quantity);
    const std::optional<Decimal> number = Decimal::read(trimmed(value.substr(0, unit_start)));
    if (!number)
        return QCoreApplication::translate("cli", "перед «%1» нужно одно число, записанное "
                                                  "цифрами с точкой, например 12.5%1")
            .arg(stelovir::quoted(unit));
    return WrittenNumber(UnitNumber{
        .number = *number, .unit = std::string(unit), .factor = *Decimal::read(known->factor)});
}

Decimal in_box_unit(const UnitNumber& value) {
    return value.number.times(value.factor);
}

QString OutputUnits::length_name() const {
    return shown_unit(length_unit(system));
}

QString OutputUnits::speed_name() const {
    return shown_unit(speed_unit(system));
}

OutputUnits output_units(UnitSystem system) {
    if (system == UnitSystem::imperial)
        return {.system = system, .length_key = "ft", .speed_key = "kt"};
    return {.system = system, .length_key = "m", .speed_key = "kmh"};
}

} // namespace stelovir
