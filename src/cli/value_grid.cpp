#include "cli/value_grid.h"

#include "cli/cli_texts.h"
#include "cli/number_format.h"
#include "cli/picture_inputs.h"
#include "cli/value_quote.h"
#include "language/interface_texts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <QCoreApplication>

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

} // namespace

double ValueGrid::value(std::int64_t i) const {
    // The slack in counting the steps lets the last one land a hair past TO.
    const double v = from + static_cast<double>(i) * step;
    return std::min(v, to);
}

bool is_grid_text(std::string_view text) {
    return text.find(':') != std::string_view::npos;
}

std::variant<ValueGrid, QString> read_grid(std::string_view option, std::string_view text,
                                           Quantity quantity) {
    const std::vector<std::string_view> parts = pieces(text);
    if (parts.size() != 1 && parts.size() != 3)
        return cli_text::bad_grid(stelovir::quoted(option), stelovir::quoted(text));
    std::vector<WrittenValue> written;
    std::optional<double> factor;
    for (const std::string_view part : parts) {
        written.push_back(split_unit(part, quantity));
        if (written.back().unit.empty())
            continue;
        if (factor && *factor != written.back().factor)
            return cli_text::bad_grid(stelovir::quoted(option), stelovir::quoted(text));
        factor = written.back().factor;
    }
    std::vector<double> numbers;
    for (const WrittenValue& part : written) {
        const std::optional<double> number = plain_number(part.number);
        if (!number)
            return cli_text::bad_grid(stelovir::quoted(option), stelovir::quoted(text));
        numbers.push_back(*number * factor.value_or(1));
    }
    if (numbers.size() == 1)
        return ValueGrid{.from = numbers[0], .to = numbers[0], .step = 1, .count = 1};
    const double from = numbers[0];
    const double to = numbers[1];
    const double step = numbers[2];
    if (!(step > 0))
        return QCoreApplication::translate("cli", "%1 «%2»: шаг сетки должен быть больше нуля")
            .arg(stelovir::quoted(option), stelovir::quoted(text));
    if (from > to)
        return QCoreApplication::translate("cli", "%1 «%2»: сетка пуста — её начало больше конца")
            .arg(stelovir::quoted(option), stelovir::quoted(text));
    // A hair of slack, so that 0.1 steps from 0 to 1 reach 1.
    const double steps = std::floor((to - from) / step + 1e-9);
    if (!(steps < static_cast<double>(grid_limit)))
        return QCoreApplication::translate("cli", "%1 «%2»: в сетке больше миллиона значений")
            .arg(stelovir::quoted(option), stelovir::quoted(text));
    return ValueGrid{
        .from = from, .to = to, .step = step, .count = static_cast<std::int64_t>(steps) + 1};
}

std::variant<ValueGrid, QString> read_grid_for(const NumberField& field, std::string_view option,
                                               std::string_view text, Quantity quantity) {
    std::variant<ValueGrid, QString> read = read_grid(option, text, quantity);
    const ValueGrid* grid = std::get_if<ValueGrid>(&read);
    if (grid == nullptr)
        return read;
    const NumberStyle style = interface_number_style();
    for (const double value : {grid->value(0), grid->value(grid->count - 1)})
        if (!paste_into_box(field, value).accepted)
            return QCoreApplication::translate("cli", "%1 «%2», значение %3: %4")
                .arg(stelovir::quoted(option), stelovir::quoted(text),
                     QString::fromStdString(readable_shortest(value, style)), field_message(field));
    return read;
}

} // namespace stelovir
