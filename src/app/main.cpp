#include "app/display_check.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/live_texts.h"
#include "form/after_first_paint.h"
#include "form/form1.h"
#include "form/window_language.h"
#include "form/window_pictures.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("stelovir"));
    // No display name: the toolkit would append it to every window title, and
    // the titles stand as they are; the launcher and the About box name the
    // program.
    QApplication::setApplicationVersion(QStringLiteral(STELOVIR_VERSION));
    // Ties the window to the installed launcher and its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.stelovir.Stelovir"));
    auto answer = stelovir::answer_command_line(argc, argv);
    if (const int* status = std::get_if<int>(&answer))
        return *status;
    stelovir::WindowCall& call = std::get<stelovir::WindowCall>(answer);
    stelovir::DisplayCheck display = stelovir::check_display(call.language, argc, argv);
    if (display.status != 0)
        return display.status;

    QApplication app(argc, argv);
    // The toolkit is connected now: the check's connection may go.
    display.connection.close();
    const stelovir::Language language = call.language;
    const auto report = [](const QString& problem) {
        if (!problem.isEmpty())
            std::fprintf(stderr, "stelovir: %s\n", qPrintable(problem));
    };
    // The window's own texts are set as it is made, so an English
    // translation goes in first. Qt's Russian texts (the menus and standard
    // buttons it draws) are first needed once the window is in use.
    if (language != stelovir::Language::russian)
        report(stelovir::install_window_language(app, language));
    stelovir::Form1 window;
    if (call.live_source) {
        // A line of a CSV feed that cannot be read is told as the live
        // command tells it.
        QObject::connect(&window, &stelovir::Form1::live_line_rejected,
                         [](const stelovir::live::LineRejection& rejection) {
                             stelovir::print_message(stelovir::live_text::line_rejected(rejection));
                         });
        window.go_live(std::move(call.live_source));
    }
    // Once the window shows its first picture: Qt's Russian translation, and
    // the icon, for this window and the boxes it opens, read and sent to the
    // window system.
    new stelovir::AfterFirstPaint(window, [&app, language, report] {
        if (language == stelovir::Language::russian)
            report(stelovir::install_window_language(app, language));
        QApplication::setWindowIcon(stelovir::window_icon());
    });
    window.show();
    return app.exec();
}
