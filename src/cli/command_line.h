#pragma once

#include <optional>

namespace stelovir {

// Answers the command line before any window exists: runs the commands
// (render, solve, table, card) and answers --help, --version and calls that
// make no sense, so that all of these work without a display. Returns the
// exit status when the command line has been answered and the program should
// end; nothing when the window should open.
std::optional<int> answer_command_line(int argc, char* argv[]);

} // namespace stelovir
