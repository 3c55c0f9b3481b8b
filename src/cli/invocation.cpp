#include "cli/invocation.h"

#include "cli/cli_texts.h"
#include "cli/value_quote.h"

#include <algorithm>
#include <array>
#include <optional>

#include <QCoreApplication>

namespace stelovir {

namespace {

constexpr unsigned bit(Command command) {
    return 1u << static_cast<unsigned>(command);
}

constexpr unsigned any_command =
    bit(Command::render) | bit(Command::solve) | bit(Command::table) | bit(Command::card);

struct OptionRule {
    std::string_view key;
    char short_name;
    bool takes_value;
    unsigned commands;
};

constexpr std::array<OptionRule, 19> option_specs{{
    {"height", 0, true, any_command},
    {"angle", 0, true, any_command},
    {"speed", 0, true, any_command},
    {"scale", 0, true, any_command},
    {"reticle", 0, true, any_command},
    {"target", 0, true, any_command},
    {"target-speed", 0, true, any_command},
    {"errors", 0, true, any_command},
    {"center", 0, true, any_command},
    {"output", 'o', true, any_command},
    {"format", 0, true,
     bit(Command::render) | bit(Command::solve) | bit(Command::table) | bit(Command::live)},
    {"units", 0, true,
     bit(Command::solve) | bit(Command::table) | bit(Command::card) | bit(Command::live)},
    {"batch", 0, true, bit(Command::solve)},
    {"dpi", 0, true, bit(Command::render)},
    {"page", 0, true, bit(Command::card)},
    {"live", 0, true, bit(Command::window)},
    {"lang", 0, true, any_command | bit(Command::window) | bit(Command::live)},
    {"help", 'h', false, any_command | bit(Command::window) | bit(Command::live)},
    {"version", 'v', false, any_command | bit(Command::window) | bit(Command::live)},
}};

// The options the toolkit reads itself, as one dash or two.
constexpr std::array<std::string_view, 18> toolkit_valued{"platform",
                                                          "platformpluginpath",
                                                          "platformtheme",
                                                          "plugin",
                                                          "qwindowgeometry",
                                                          "qwindowicon",
                                                          "qwindowtitle",
                                                          "geometry",
                                                          "icon",
                                                          "title",
                                                          "name",
                                                          "display",
                                                          "session",
                                                          "style",
                                                          "stylesheet",
                                                          "qmljsdebugger",
                                                          "visual",
                                                          "ncols"};
constexpr std::array<std::string_view, 7> toolkit_flags{
    "reverse", "widgetcount", "nograb", "dograb", "sync", "cmap", "testability"};

template <std::size_t n>
bool listed(const std::array<std::string_view, n>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

const OptionRule* rule_by_key(std::string_view key) {
    const auto found = std::ranges::find(option_specs, key, &OptionRule::key);
    return found == option_specs.end() ? nullptr : &*found;
}

const OptionRule* rule_by_letter(char letter) {
    const auto found = std::ranges::find(option_specs, letter, &OptionRule::short_name);
    return found == option_specs.end() ? nullptr : &*found;
}

std::optional<Command> command_called(std::string_view word) {
    for (const Command command :
         {Command::render, Command::solve, Command::table, Command::card, Command::live})
        if (command_name(command) == word)
            return command;
    return std::nullopt;
}

QString q(std::string_view text) {
    return stelovir::quoted(text);
}

class Reader {
public:
    explicit Reader(const std::vector<std::string>& arguments)
        : arguments_(arguments) {}

    std::variant<Invocation, QString> read() {
        while (next_ < arguments_.size()) {
            const std::string& argument = arguments_[next_++];
            if (const std::optional<QString> error = take(argument))
                return *error;
        }
        if (const std::optional<QString> error = check_belonging())
            return *error;
        return invocation_;
    }

private:
    std::optional<QString> take(const std::string& argument) {
        if (argument.size() > 2 && argument.starts_with("--"))
            return take_long(argument);
        if (argument.size() > 1 && argument[0] == '-' && argument != "--")
            return take_short(argument);
        if (argument.starts_with('-'))
            return cli_text::unknown_option(q(argument));
        if (invocation_.command == Command::live && !invocation_.source) {
            invocation_.source = argument;
            return std::nullopt;
        }
        if (invocation_.command != Command::window)
            return QCoreApplication::translate("cli", "лишнее слово «%1»: команда уже указана")
                .arg(q(argument));
        const std::optional<Command> command = command_called(argument);
        if (!command)
            return QCoreApplication::translate(
                       "cli", "неизвестная команда «%1»: есть render, solve, table, card и live")
                .arg(q(argument));
        invocation_.command = *command;
        return std::nullopt;
    }

    std::optional<QString> take_long(const std::string& argument) {
        const std::string body = argument.substr(2);
        const std::size_t equals = body.find('=');
        const std::string name = body.substr(0, equals);
        const std::string written = "--" + name;
        if (equals == std::string::npos)
            if (std::optional<QString> taken = take_toolkit(argument, name))
                return taken->isEmpty() ? std::nullopt : taken;
        const OptionRule* rule = rule_by_key(name);
        if (rule == nullptr)
            return cli_text::unknown_option(q(written));
        std::optional<std::string> value;
        if (equals != std::string::npos)
            value = body.substr(equals + 1);
        return take_option(*rule, written, std::move(value));
    }

    std::optional<QString> take_short(const std::string& argument) {
        const std::string name = argument.substr(1);
        if (std::optional<QString> taken = take_toolkit(argument, name))
            return taken->isEmpty() ? std::nullopt : taken;
        const OptionRule* rule = rule_by_letter(argument[1]);
        if (rule == nullptr || (argument.size() > 2 && !rule->takes_value))
            return cli_text::unknown_option(q(argument));
        std::optional<std::string> value;
        if (argument.size() > 2)
            value = argument.substr(2);
        return take_option(*rule, argument.substr(0, 2), std::move(value));
    }

    // A toolkit option, kept with its value for the toolkit: nothing when the
    // argument is none, an empty text when it is taken, else the error.
    std::optional<QString> take_toolkit(const std::string& argument, const std::string& name) {
        const bool valued = listed(toolkit_valued, name);
        if (!valued && !listed(toolkit_flags, name))
            return std::nullopt;
        invocation_.toolkit_arguments.push_back(argument);
        if (valued) {
            if (next_ >= arguments_.size())
                return cli_text::missing_value(q(argument));
            invocation_.toolkit_arguments.push_back(arguments_[next_++]);
        }
        invocation_.platform_chosen = invocation_.platform_chosen || name == "platform";
        return QString();
    }

    std::optional<QString> take_option(const OptionRule& rule, const std::string& written,
                                       std::optional<std::string> value) {
        if (!rule.takes_value) {
            if (value)
                return QCoreApplication::translate("cli", "параметр «%1» не принимает значения")
                    .arg(q(written));
            if (rule.key == "help")
                invocation_.help = true;
            else
                invocation_.version = true;
            return std::nullopt;
        }
        if (!value) {
            if (next_ >= arguments_.size())
                return cli_text::missing_value(q(written));
            value = arguments_[next_++];
        }
        invocation_.options.push_back(
            {.written = written, .key = std::string(rule.key), .value = std::move(*value)});
        return std::nullopt;
    }

    // Whether every option belongs to the command, and is given no more
    // often than it may be.
    std::optional<QString> check_belonging() const {
        const Command command = invocation_.command;
        for (const GivenOption& option : invocation_.options) {
            const OptionRule& rule = *rule_by_key(option.key);
            if ((rule.commands & bit(command)) == 0) {
                if (command == Command::window)
                    return QCoreApplication::translate(
                               "cli", "параметр «%1» нужен командам render, solve, table и "
                                      "card: укажите команду")
                        .arg(q(option.written));
                return QCoreApplication::translate("cli", "параметр «%1» не относится к команде %2")
                    .arg(q(option.written), q(command_name(command)));
            }
            const std::size_t allowed = command == Command::card && option.key == "height" ? 2 : 1;
            const std::size_t given = invocation_.all(option.key).size();
            if (given > allowed)
                return cli_text::repeated_option(stelovir::quoted(option.written),
                                                 static_cast<long long>(given));
        }
        return std::nullopt;
    }

    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
    Invocation invocation_;
};

} // namespace

std::string_view command_name(Command command) {
    switch (command) {
    case Command::render:
        return "render";
    case Command::solve:
        return "solve";
    case Command::table:
        return "table";
    case Command::card:
        return "card";
    case Command::live:
        return "live";
    case Command::window:
        break;
    }
    return {};
}

std::vector<const GivenOption*> Invocation::all(std::string_view key) const {
    std::vector<const GivenOption*> found;
    for (const GivenOption& option : options)
        if (option.key == key)
            found.push_back(&option);
    return found;
}

const GivenOption* Invocation::find(std::string_view key) const {
    for (const GivenOption& option : options)
        if (option.key == key)
            return &option;
    return nullptr;
}

std::variant<Invocation, QString> read_invocation(const std::vector<std::string>& arguments) {
    return Reader(arguments).read();
}

} // namespace stelovir
