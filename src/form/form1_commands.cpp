// The command buttons: exit, About box, save, pan and re-centre.
#include "form/form1.h"

#include "form/picture_file.h"

#include <QCoreApplication>

namespace stelovir {

void Form1::Command2_Click() {
    close();
    QCoreApplication::exit(0);
}

void Form1::Command3_Click() {
    show_message(tr("Стеловир, версия %1\n\n"
                    "Расчёт выноса прицела при бомбометании с пикирования.")
                     .arg(QStringLiteral(STELOVIR_VERSION)),
                 tr("О программе"), MessageIcon::Information);
}

void Form1::Command4_Click() {
    const QString failure = save_bitmap(picture(), QStringLiteral("Bomb_sight.bmp"));
    if (!failure.isEmpty())
        show_message(tr("Не удалось сохранить картинку в файл «Bomb_sight.bmp».\n%1").arg(failure),
                     tr("Ошибка сохранения"), MessageIcon::Error);
}

// Each pan button moves the drawing the opposite way to its name, as if the
// view moved in the named direction.
void Form1::Command5_Click() {
    state_.center_y = state_.center_y + 10;
    redraw();
}

void Form1::Command8_Click() {
    state_.center_y = state_.center_y - 10;
    redraw();
}

void Form1::Command7_Click() {
    state_.center_x = state_.center_x + 10;
    redraw();
}

void Form1::Command6_Click() {
    state_.center_x = state_.center_x - 10;
    redraw();
}

void Form1::Command9_Click() {
    state_.center_x = 44;
    state_.center_y = 40;
    redraw();
}

} // namespace stelovir
