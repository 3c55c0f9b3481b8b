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

void Form1::Command5_Click() {
    move_centre(CentreMove::up);
}

void Form1::Command6_Click() {
    move_centre(CentreMove::right);
}

void Form1::Command7_Click() {
    move_centre(CentreMove::left);
}

void Form1::Command8_Click() {
    move_centre(CentreMove::down);
}

void Form1::Command9_Click() {
    move_centre(CentreMove::recentre);
}

void Form1::move_centre(CentreMove move) {
    const Centre centre = centre_moved(move, {state_.center_x, state_.center_y});
    state_.center_x = centre.x;
    state_.center_y = centre.y;
    redraw();
}

} // namespace stelovir
