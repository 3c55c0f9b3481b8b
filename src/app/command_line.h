#pragma once

#include <optional>

namespace stelovir {

// Answers --help, --version and unknown options before any window exists, so
// that these work without a display. Returns the exit status when the command
// line has been answered and the program should end; nothing when the window
// should open. Needs the application name and version set beforehand.
std::optional<int> answer_command_line(int argc, char* argv[]);

} // namespace stelovir
