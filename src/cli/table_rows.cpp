#include "cli/table_rows.h"

#include <cmath>

namespace stelovir {

TableAxis::TableAxis(const NumberField& field, const ValueGrid& grid)
    : field_(field)
    , grid_(grid) {}

double TableAxis::taken(std::int64_t i) {
    while (static_cast<std::int64_t>(taken_.size()) <= i) {
        const double value = grid_.value(static_cast<std::int64_t>(taken_.size()));
        // The grid's ends passed the box's rule, so every value between does.
        taken_.push_back(paste_into_box(field_, value).number);
    }
    return taken_[static_cast<std::size_t>(i)];
}

std::optional<TableAxis::Rounded> TableAxis::first_rounded() {
    // Whole numbers within the range stay as written: the scroll bars reach
    // over every number their boxes accept.
    if (std::floor(grid_.from) == grid_.from && std::floor(grid_.step) == grid_.step &&
        std::abs(grid_.to) < 1e15)
        return std::nullopt;
    std::optional<Rounded> found;
    for (std::int64_t i = 0; i < grid_.count; ++i) {
        const double written = grid_.value(i);
        const double taken = paste_into_box(field_, written).number;
        if (taken == written)
            continue;
        if (found) {
            found->more = true;
            return found;
        }
        found = Rounded{.written = written, .taken = taken, .more = false};
    }
    return found;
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
    TableRow out;
    out.row.height_m = axes_[0].taken(at_[0]);
    out.row.angle_deg = axes_[1].taken(at_[1]);
    out.row.speed_kmh = axes_[2].taken(at_[2]);
    set_box_numbers(state_, out.row.height_m, out.row.angle_deg, out.row.speed_kmh);
    out.row.solution = solve_release(state_, nominal_inputs(state_));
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
