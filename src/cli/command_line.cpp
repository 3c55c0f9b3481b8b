#include "cli/command_line.h"

#include "cli/card_command.h"
#include "cli/cli_texts.h"
#include "cli/console.h"
#include "cli/invocation.h"
#include "cli/language_session.h"
#include "cli/live_command.h"
#include "cli/live_texts.h"
#include "cli/render_command.h"
#include "cli/solve_command.h"
#include "cli/table_command.h"
#include "cli/value_quote.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHashSeed>

#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <string>
#include <vector>

namespace stelovir {

namespace {

void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// The value of --lang as a call that cannot be read writes it: after
// "--lang" or in "--lang=VALUE", the first one given.
std::optional<std::string> language_written(const std::vector<std::string>& arguments) {
    // A closing "--lang" with nothing after it yields no value, so Russian stays. "--lang=en"
    // gives "en", 7 being the length of "--lang=".
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--lang" && i + 1 < arguments.size())
            return arguments[i + 1];
        if (arguments[i].starts_with("--lang="))
            return arguments[i].substr(7);
    }
    return std::nullopt;
}

} // namespace

std::variant<int, WindowCall> answer_command_line(int argc, char* argv[]) {
    const std::string program = argc > 0 && argv[0] != nullptr ? argv[0] : "stelovir";
    // The program as its user calls it, without the folder it lies in.
    const QString name = QFileInfo(QString::fromLocal8Bit(program.c_str())).fileName();
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);

    std::variant<Invocation, QString> read = read_invocation(arguments);
    const Invocation* invocation = std::get_if<Invocation>(&read);
    const GivenOption* given = invocation != nullptr ? invocation->find("lang") : nullptr;
    const std::optional<std::string> written =
        invocation != nullptr ? (given ? std::optional(given->value) : std::nullopt)
                              : language_written(arguments);
    Language language = Language::russian;
    if (written) {
        const std::optional<Language> named = language_named(*written);
        if (!named) {
            print_message(QCoreApplication::translate(
                              "cli", "--lang «%1»: такого языка нет; есть ru (русский, по "
                                     "умолчанию) и en (английский)")
                              .arg(stelovir::quoted(*written)));
            print(stderr, cli_text::usage_hint(name) + QLatin1Char('\n'));
            return exit_usage;
        }
        language = *named;
    }
    if (invocation != nullptr && invocation->command == Command::window && !invocation->help &&
        !invocation->version) {
        WindowCall call{.language = language, .live_source = nullptr};
        // The source is opened before any display is looked for: a name that
        // is none is refused as the live command refuses it.
        if (const GivenOption* live = invocation->find("live")) {
            const LanguageSession session(language, program, invocation);
            std::variant<std::unique_ptr<live::Source>, int> opened = open_live_source(live->value);
            if (const int* status = std::get_if<int>(&opened))
                return *status;
            call.live_source = std::move(std::get<std::unique_ptr<live::Source>>(opened));
        }
        return call;
    }

    // Whether standard input is open, asked before the toolkit starts: a
    // descriptor it opens could take the number of a closed one.
    const bool input_open = ::fcntl(0, F_GETFD) != -1;
    // The same inputs give the same bytes: the toolkit's hashes, which order
    // what a PDF document embeds, are seeded alike in every command's run.
    QHashSeed::setDeterministicGlobalSeed();
    const LanguageSession session(language, program, invocation);
    if (invocation == nullptr && language != Language::russian)
        read = read_invocation(arguments); // its message, now in the language asked for
    if (const QString* error = std::get_if<QString>(&read)) {
        print_message(*error);
        print(stderr, cli_text::usage_hint(name) + QLatin1Char('\n'));
        return exit_usage;
    }
    const Invocation& call = std::get<Invocation>(read);
    if (call.help) {
        const QString help = call.command == Command::live
                                 ? live_text::help(name)
                                 : cli_text::help(name) + live_text::help_summary(name);
        return write_output(help.toUtf8(), std::nullopt);
    }
    if (call.version) {
        return write_output(cli_text::version(QStringLiteral(STELOVIR_VERSION)).toUtf8(),
                            std::nullopt);
    }
    switch (call.command) {
    case Command::render:
        return run_render(call, program);
    case Command::solve:
        return run_solve(call, input_open);
    case Command::table:
        return run_table(call);
    case Command::card:
        return run_card(call, program);
    case Command::live:
        return run_live(call);
    case Command::window:
        break;
    }
    return WindowCall{.language = language, .live_source = nullptr};
}

} // namespace stelovir
