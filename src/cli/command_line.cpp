#include "cli/command_line.h"

#include "cli/card_command.h"
#include "cli/cli_texts.h"
#include "cli/console.h"
#include "cli/invocation.h"
#include "cli/render_command.h"
#include "cli/solve_command.h"
#include "cli/table_command.h"

#include <QFileInfo>

#include <cstdio>
#include <string>
#include <vector>

namespace stelovir {

namespace {

void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

} // namespace

std::optional<int> answer_command_line(int argc, char* argv[]) {
    const std::string program = argc > 0 && argv[0] != nullptr ? argv[0] : "stelovir";
    // The program as its user calls it, without the folder it lies in.
    const QString name = QFileInfo(QString::fromLocal8Bit(program.c_str())).fileName();
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);

    const std::variant<Invocation, QString> read = read_invocation(arguments);
    if (const QString* error = std::get_if<QString>(&read)) {
        print_message(*error);
        print(stderr, cli_text::usage_hint(name) + QLatin1Char('\n'));
        return exit_usage;
    }
    const Invocation& invocation = std::get<Invocation>(read);
    if (invocation.help) {
        print(stdout, cli_text::help(name));
        return exit_done;
    }
    if (invocation.version) {
        print(stdout, cli_text::version(QStringLiteral(STELOVIR_VERSION)));
        return exit_done;
    }
    switch (invocation.command) {
    case Command::render:
        return run_render(invocation, program);
    case Command::solve:
        return run_solve(invocation);
    case Command::table:
        return run_table(invocation);
    case Command::card:
        return run_card(invocation, program);
    case Command::window:
        break;
    }
    return std::nullopt;
}

} // namespace stelovir
