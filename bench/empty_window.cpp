// The least a Qt Widgets program does to open a window: the baseline that the
// start-up time and memory of the program are compared with. Same size and
// title as the program's window, nothing inside. With --one-frame it shows a
// single titled frame, the least that puts any text in a window.
#include "form/twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Стеловир"));
    window.resize(stelovir::twips_to_px(10455), stelovir::twips_to_px(6150));
    if (argc > 1 && std::strcmp(argv[1], "--one-frame") == 0)
        (new QGroupBox(QStringLiteral("Исходные данные"), &window))
            ->setGeometry(368, 168, 321, 113);
    window.show();
    return app.exec();
}
