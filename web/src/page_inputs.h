#pragma once

#include "inputs/centre_moves.h"
#include "inputs/number_field.h"

#include <optional>
#include <string_view>

namespace stelovir::web {

// The page's names for the window's controls: everything else on the page
// works with the core's fields and moves these give.

// The rule of the number box numbered as the window's (Text1 to Text6);
// nullptr for any other number, Text7 included, which has no rule.
const NumberField* number_field(int box);

// The centre button the page names "up", "right", "left", "down" or
// "recentre" (Command5 to Command9); nothing for any other name.
std::optional<CentreMove> centre_move_named(std::string_view name);

} // namespace stelovir::web
