// The least a Qt Widgets program does to open a window: the baseline that the
// start-up time and memory of the program are compared with. Same size and
// title as the program's window, nothing inside.
#include "form/twips.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Стеловир"));
    window.resize(stelovir::twips_to_px(10455), stelovir::twips_to_px(6150));
    window.show();
    return app.exec();
}
