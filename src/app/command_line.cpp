#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace stelovir {

namespace {

// The options QApplication handles itself (-platform, -style, ...). They are
// accepted here, unlisted in the help, so that they keep reaching the toolkit.
void add_toolkit_options(QCommandLineParser& parser) {
    const auto add_hidden = [&parser](const QString& names, const QString& value_name) {
        for (const QString& name : names.split(QLatin1Char(' '))) {
            QCommandLineOption option(name, QString(), value_name);
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    };
    add_hidden(QStringLiteral("platform platformpluginpath platformtheme plugin qwindowgeometry "
                              "qwindowicon qwindowtitle geometry icon title name display session "
                              "style stylesheet qmljsdebugger visual ncols"),
               QStringLiteral("value"));
    add_hidden(QStringLiteral("reverse widgetcount nograb dograb sync cmap testability"),
               QString());
}

void write(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

std::optional<int> answer_command_line(int argc, char* argv[]) {
    // A core application only: it needs no display and opens no window.
    const QCoreApplication core(argc, argv);

    QCommandLineParser parser;
    // The toolkit's options are single-dash words: read "-style" as one
    // option, not as "-s -t -y -l -e".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Стеловир (Stelovir): a dive-bombing sight calculator. Without options it opens its "
        "window."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    add_toolkit_options(parser);

    if (!parser.parse(QCoreApplication::arguments())) {
        write(stderr, parser.errorText() + QStringLiteral("\n\n") + parser.helpText());
        return 1;
    }
    if (parser.isSet(help)) {
        write(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        write(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return 0;
    }
    return std::nullopt;
}

} // namespace stelovir
