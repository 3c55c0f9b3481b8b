#include "app/command_line.h"
#include "app/startup_preparation.h"
#include "form/form1.h"
#include "form/png_resource.h"
#include "form/window_system_options.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("stelovir"));
    QApplication::setApplicationDisplayName(QStringLiteral("Стеловир"));
    QApplication::setApplicationVersion(QStringLiteral(STELOVIR_VERSION));
    // Ties the window to the installed launcher and its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.stelovir.Stelovir"));
    if (const auto status = stelovir::answer_command_line(argc, argv))
        return *status;

    stelovir::StartupPreparation preparation;
    stelovir::set_window_system_options();
    QApplication app(argc, argv);
    QApplication::setWindowIcon(stelovir::png_resource_icon(QStringLiteral(":/images/icon.png")));
    preparation.wait();
    stelovir::Form1 window;
    window.show();
    return app.exec();
}
