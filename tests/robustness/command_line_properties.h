#pragma once

#include <string>
#include <string_view>

namespace stelovir::testing {

// Reads the command line whose arguments are the lines of input, as the
// program reads its own, and checks what it accepts: heights, angles,
// speeds, errors, scales, centres and names the window accepts too, and grids
// that stay within their ends and their boxes' ranges. Returns what is broken,
// or an empty string. Starts no GUI.
std::string check_command_line(std::string_view input);

} // namespace stelovir::testing
