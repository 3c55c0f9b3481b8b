#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace stelovir {

enum class Command { window, render, solve, table, card, live };

// The name a command is called by: "render"; "" for the window.
std::string_view command_name(Command command);

// An option as it was given, with its value ("" for one that takes none).
struct GivenOption {
    std::string written; // as written: "--height", "-o"
    std::string key;     // the option it is: "height", "output"
    std::string value;
};

// What the command line asks for, in the form it was written; the values
// are read by the commands.
struct Invocation {
    Command command = Command::window;
    bool help = false;
    bool version = false;
    std::vector<GivenOption> options;           // in their order
    std::vector<std::string> toolkit_arguments; // the toolkit's options with their values
    bool platform_chosen = false;               // -platform among them
    std::optional<std::string> source;          // live's SOURCE

    // The options given under key, in their order.
    std::vector<const GivenOption*> all(std::string_view key) const;
    // The one option given under key; nullptr when it is not given.
    const GivenOption* find(std::string_view key) const;
};

// Reads the arguments that follow the program's name. Checked here is the
// form only: a known command, known options, each with a value where it
// takes one, each given once (--height twice for card: a height and a grid),
// and each belonging to the command. The toolkit's own options (-platform,
// -style, ...) are accepted anywhere and kept for the toolkit. An error is
// returned as its message.
std::variant<Invocation, QString> read_invocation(const std::vector<std::string>& arguments);

} // namespace stelovir
