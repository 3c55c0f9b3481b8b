#pragma once

#include "language/interface_language.h"
#include "live/source.h"

#include <memory>
#include <variant>

namespace stelovir {

// What the command line leaves to the window: the language it speaks, and
// the source it follows live (--live SOURCE), opened already.
struct WindowCall {
    Language language = Language::russian;
    std::unique_ptr<live::Source> live_source;
};

// Answers the command line before any window exists: runs the commands
// (render, solve, table, card) and answers --help, --version and calls that
// make no sense, so that all of these work without a display, each in the
// language --lang asks for. Returns the exit status when the command line has
// been answered and the program should end; else how the window should open.
std::variant<int, WindowCall> answer_command_line(int argc, char* argv[]);

} // namespace stelovir
