#include "cli/value_grid.h"

#include "cli/cli_texts.h"
#include "cli/number_format.h"
#include "language/interface_texts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace stelovir {

namespace {

QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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

std::variant<ValueGrid, QString> read_grid(std::string_view option, std::string_view text) {
    const std::vector<std::string_view> parts = pieces(text);
    if (parts.size() != 1 && parts.size() != 3)
        return cli_text::bad_grid(q(option), q(text));
    std::vector<double> numbers;
    for (const std::string_view part : parts) {
        const std::optional<double> number = plain_number(part);
        if (!number)
            return cli_text::bad_grid(q(option), q(text));
        numbers.push_back(*number);
    }
    if (numbers.size() == 1)
        return ValueGrid{.from = numbers[0], .to = numbers[0], .step = 1, .count = 1};
    const double from = numbers[0];
    const double to = numbers[1];
    const double step = numbers[2];
    if (!(step > 0))
        return cli_text::bad_grid_step(q(option), q(text));
    if (from > to)
        return cli_text::reversed_grid(q(option), q(text));
    // A hair of slack, so that 0.1 steps from 0 to 1 reach 1.
    const double steps = std::floor((to - from) / step + 1e-9);
    if (!(steps < static_cast<double>(grid_limit)))
        return cli_text::grid_too_large(q(option), q(text));
    return ValueGrid{
        .from = from, .to = to, .step = step, .count = static_cast<std::int64_t>(steps) + 1};
}

std::variant<ValueGrid, QString> read_grid_for(const NumberField& field, std::string_view option,
                                               std::string_view text) {
    std::variant<ValueGrid, QString> read = read_grid(option, text);
    const ValueGrid* grid = std::get_if<ValueGrid>(&read);
    if (grid == nullptr)
        return read;
    // The range is one stretch and the values run up it: its ends decide.
    for (const double value : {grid->value(0), grid->value(grid->count - 1)})
        if (!field.accepts(field.member(value)))
            return cli_text::rejected_grid_value(q(option), q(text), q(shortest_digits(value)),
                                                 field_message(field));
    return read;
}

} // namespace stelovir
