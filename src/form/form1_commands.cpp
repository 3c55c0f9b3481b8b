// The command buttons: exit, About box, save, pan and re-centre. The form
// answers the first three with a request the window carries out.
#include "form/form1.h"

#include "form/picture_file.h"

#include <QCoreApplication>

namespace stelovir {

void Form1::Command2_Click() {
    forward(ButtonClicked{Button::Command2});
}

void Form1::Command3_Click() {
    forward(ButtonClicked{Button::Command3});
}

void Form1::Command4_Click() {
    forward(ButtonClicked{Button::Command4});
}

void Form1::Command5_Click() {
    forward(ButtonClicked{Button::Command5});
}

void Form1::Command6_Click() {
    forward(ButtonClicked{Button::Command6});
}

void Form1::Command7_Click() {
    forward(ButtonClicked{Button::Command7});
}

void Form1::Command8_Click() {
    forward(ButtonClicked{Button::Command8});
}

void Form1::Command9_Click() {
    forward(ButtonClicked{Button::Command9});
}

void Form1::Command2_exit() {
    close();
    QCoreApplication::exit(0);
}

void Form1::Command3_about() {
    show_message(tr("Стеловир, версия %1\n\n"
                    "Расчёт выноса прицела при бомбометании с пикирования.")
                     .arg(QStringLiteral(STELOVIR_VERSION)),
                 tr("О программе"), MessageIcon::Information);
}

void Form1::Command4_save() {
    const QString failure = save_bitmap(picture(), QStringLiteral("Bomb_sight.bmp"));
    if (!failure.isEmpty())
        show_message(tr("Не удалось сохранить картинку в файл «Bomb_sight.bmp».\n%1").arg(failure),
                     tr("Ошибка сохранения"), MessageIcon::Error);
}

} // namespace stelovir
