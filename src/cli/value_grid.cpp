#include "cli/value_grid.h"

#include "cli/cli_texts.h"
#include "cli/number_format.h"
#include "cli/picture_inputs.h"
#include "cli/value_quote.h"
#include "language/interface_texts.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>
#include <vector>

namespace stelovir {

namespace {

std::vector<std::string_view> pieces(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string_view::npos)
            return parts;
        start = colon + 1;
    }
}

// How many steps from from stay within to: estimated in doubles, then
// settled exactly; nothing when there are more than the limit.
std::optional<std::int64_t> steps_within(const Decimal& from, const Decimal& to,
                                         const Decimal& step) {
    const double estimate = std::floor((to.value() - from.value()) / step.value());
    if (!(estimate <= static_cast<double>(grid_limit)))
        return std::nullopt;
    auto steps = static_cast<std::int64_t>(std::max(0.0, estimate));
    const auto within = [&](std::int64_t n) { return from.plus(step.times(n)).compare(to) <= 0; };
    while (steps > 0 && !within(steps))
        --steps;
    while (steps < grid_limit && within(steps + 1))
        ++steps;
    if (steps >= grid_limit)
        return std::nullopt;
    return steps;
}

} // namespace

ValueGrid ValueGrid::single(double value) {
    ValueGrid grid;
    grid.from = grid.to = Decimal::nearest(value);
    return grid;
}

ValueGrid ValueGrid::whole_numbers(long long from, long long step, std::int64_t count) {
    ValueGrid grid;
    grid.from = Decimal::whole(from);
    grid.to = Decimal::whole(from + step * (count - 1));
    grid.step = Decimal::whole(step);
    grid.count = count;
    return grid;
}

Decimal ValueGrid::written(std::int64_t i) const {
    return i == 0 ? from : from.plus(step.times(i));
}

double ValueGrid::value(std::int64_t i) const {
    return unit.empty() ? written(i).value() : written(i).times(factor).value();
}

QString ValueGrid::quoted_value(std::int64_t i) const {
    const std::string text = written(i).text() + unit;
    if (unit.empty())
        return QCoreApplication::translate("cli", "«%1»").arg(QString::fromStdString(text));
    return shown_with_unit(text, value(i), quantity);
}

bool is_grid_text(std::string_view text) {
    return text.find(':') != std::string_view::npos;
}

Quantity quantity_of(GridBox box) {
    switch (box) {
    case GridBox::height:
        return Quantity::length;
    case GridBox::speed:
        return Quantity::speed;
    case GridBox::angle:
        break;
    }
    return Quantity::plain;
}

std::variant<ValueGrid, QString> read_grid(std::string_view option, std::string_view text,
                                           Quantity quantity) {
    const QString shown_option = stelovir::quoted(option);
    const QString shown_text = stelovir::quoted(text);
    const std::vector<std::string_view> parts = pieces(text);
    if (parts.size() != 1 && parts.size() != 3)
        return cli_text::bad_grid(shown_option, shown_text);
    std::vector<Decimal> numbers;
    std::vector<const UnitNumber*> units;
    std::vector<std::variant<WrittenNumber, QString>> read;
    read.reserve(parts.size()); // units point into it
    for (const std::string_view part : parts) {
        read.push_back(read_written_number(part, quantity));
        if (const QString* problem = std::get_if<QString>(&read.back()))
            return QCoreApplication::translate("cli", "%1 «%2»: %3")
                .arg(shown_option, shown_text, *problem);
        const WrittenNumber& number = std::get<WrittenNumber>(read.back());
        if (const auto* with_unit = std::get_if<UnitNumber>(&number)) {
            numbers.push_back(with_unit->number);
            units.push_back(with_unit);
            continue;
        }
        const std::optional<Decimal> plain = Decimal::read(std::get<std::string>(number));
        if (!plain)
            return cli_text::bad_grid(shown_option, shown_text);
        numbers.push_back(*plain);
    }
    ValueGrid grid;
    grid.from = grid.to = numbers[0];
    grid.quantity = quantity;
    if (!units.empty()) {
        bool same = units.size() == parts.size();
        for (const UnitNumber* unit : units)
            same = same && unit->factor.compare(units[0]->factor) == 0;
        if (!same)
            return QCoreApplication::translate(
                       "cli", "%1 «%2»: единица пишется у каждого числа сетки, одна и та же, "
                              "или ни у одного")
                .arg(shown_option, shown_text);
        grid.unit = units[0]->unit;
        grid.factor = units[0]->factor;
    }
    if (numbers.size() == 1)
        return grid;
    grid.to = numbers[1];
    grid.step = numbers[2];
    if (grid.step.compare(Decimal()) <= 0)
        return QCoreApplication::translate("cli", "%1 «%2»: шаг сетки должен быть больше нуля")
            .arg(shown_option, shown_text);
    if (grid.from.compare(grid.to) > 0)
        return QCoreApplication::translate("cli", "%1 «%2»: сетка пуста — её начало больше конца")
            .arg(shown_option, shown_text);
    const std::optional<std::int64_t> steps = steps_within(grid.from, grid.to, grid.step);
    if (!steps)
        return QCoreApplication::translate("cli", "%1 «%2»: в сетке больше миллиона значений")
            .arg(shown_option, shown_text);
    grid.count = *steps + 1;
    return grid;
}

std::variant<ValueGrid, QString> read_grid_for(GridBox box, std::string_view option,
                                               std::string_view text) {
    std::variant<ValueGrid, QString> read = read_grid(option, text, quantity_of(box));
    const ValueGrid* grid = std::get_if<ValueGrid>(&read);
    if (grid == nullptr)
        return read;
    for (const std::int64_t i : {std::int64_t(0), grid->count - 1}) {
        const double value = grid->value(i);
        const PastedNumber pasted = paste_into_box(box, value);
        if (pasted.accepted)
            continue;
        // A value with a unit is quoted with it; a plain one as a number.
        const QString shown =
            grid->unit.empty()
                ? QString::fromStdString(readable_shortest(value, interface_number_style()))
                : grid->quoted_value(i);
        return QCoreApplication::translate("cli", "%1 «%2», значение %3: %4")
            .arg(stelovir::quoted(option), stelovir::quoted(text), shown,
                 field_message(*pasted.refused_by));
    }
    return read;
}

} // namespace stelovir
