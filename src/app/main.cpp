#include "form/form1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("stelovir"));
    QApplication::setApplicationDisplayName(QStringLiteral("Стеловир"));
    QApplication::setApplicationVersion(QStringLiteral(STELOVIR_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));
    stelovir::Form1 window;
    window.show();
    return app.exec();
}
