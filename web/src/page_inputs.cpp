/*
 * Turns a box number or a button name into the core's own field or move through two fixed tables.
 * Anything outside a table gives an empty result, so callers must check before using it.
 */
#include "page_inputs.h"

#include "inputs/input_fields.h"

#include <array>
#include <utility>

namespace stelovir::web {

const NumberField* number_field(int box) {
    static constexpr std::array<const NumberField*, 6> boxes{
        &fields::drop_height, &fields::dive_angle, &fields::plane_speed,
        &fields::err_height,  &fields::err_angle,  &fields::err_speed};
    if (box < 1 || box > static_cast<int>(boxes.size()))
        return nullptr;
    // Boxes count from 1 and the table from 0, so box 4 reads index 3, err_height.
    return boxes[static_cast<std::size_t>(box - 1)];
}

std::optional<CentreMove> centre_move_named(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, CentreMove>, 5> buttons{{
        {"up", CentreMove::up},
        {"right", CentreMove::right},
        {"left", CentreMove::left},
        {"down", CentreMove::down},
        {"recentre", CentreMove::recentre},
    }};
    for (const auto& [named, move] : buttons)
        if (named == name)
            return move;
    return std::nullopt;
}

} // namespace stelovir::web
