#include "cli/table_rows.h"

#include "cli/cli_texts.h"
#include "cli/console.h"
#include "cli/number_format.h"
#include "cli/value_quote.h"
#include "language/number_style.h"

#include <QCoreApplication>

namespace stelovir {

TableAxis::TableAxis(GridBox box, const ValueGrid& grid)
    : box_(box)
    , grid_(grid) {}

const PastedNumber& TableAxis::taken(std::int64_t i) {
    while (static_cast<std::int64_t>(taken_.size()) <= i)
        // The grid's ends passed the box's rule, so every value between does.
        taken_.push_back(
            paste_into_box(box_, grid_.value(static_cast<std::int64_t>(taken_.size()))));
    return taken_[static_cast<std::size_t>(i)];
}

std::optional<TableAxis::Rounded> TableAxis::first_rounded() {
    // Whole numbers within the range stay as written: the scroll bars reach
    // over every number their boxes accept.
    if (grid_.unit.empty() && grid_.from.is_whole() && grid_.step.is_whole())
        return std::nullopt;
    std::optional<Rounded> found;
    for (std::int64_t i = 0; i < grid_.count; ++i) {
        const double taken = this->taken(i).number;
        if (taken == grid_.value(i))
            continue;
        if (found) {
            found->more = true;
            return found;
        }
        found = Rounded{.index = i, .taken = taken, .more = false};
    }
    return found;
}

void TableAxis::note_rounded(const GivenOption& option) {
    const std::optional<Rounded> rounded = first_rounded();
    if (!rounded)
        return;
    print_message(cli_text::rounded_by_bar(
        stelovir::quoted(option.written), grid_.quoted_value(rounded->index),
        QString::fromStdString(readable_shortest(rounded->taken, interface_number_style()))));
    if (rounded->more)
        print_message(QCoreApplication::translate(
                          "cli", "замечание: так же округляются и другие значения сетки %1 «%2»")
                          .arg(stelovir::quoted(option.written), stelovir::quoted(option.value)));
}

TableRows::TableRows(const PictureInputs& inputs, std::array<TableAxis, 3> axes)
    : state_(inputs.setup.state)
    , band_(inputs.setup.controls.Check1)
    , axes_(std::move(axes)) {}

std::int64_t TableRows::count() const {
    return axes_[0].count() * axes_[1].count() * axes_[2].count();
}

std::optional<TableRow> TableRows::next() {
    if (done_)
        return std::nullopt;
    const PastedNumber& height = axes_[0].taken(at_[0]);
    const PastedNumber& angle = axes_[1].taken(at_[1]);
    const PastedNumber& speed = axes_[2].taken(at_[2]);
    state_.drop_height = height.member;
    state_.dive_angle = angle.member;
    state_.plane_speed = speed.member;
    TableRow out;
    out.row = {.height_m = height.number,
               .angle_deg = angle.number,
               .speed_kmh = speed.number,
               .solution = solve_release(state_, nominal_inputs(state_))};
    if (band_)
        out.band = solve_error_band(state_);
    // Speeds step fastest, then angles, then heights.
    for (int axis = 2;; --axis) {
        if (axis < 0) {
            done_ = true;
            break;
        }
        const auto a = static_cast<std::size_t>(axis);
        if (++at_[a] < axes_[a].count())
            break;
        at_[a] = 0;
    }
    return out;
}

} // namespace stelovir
