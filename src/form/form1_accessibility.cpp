// What a screen reader says of each control that takes the focus: its name,
// and a description where one helps.
#include "form/bomb_sight_view.h"
#include "form/form1.h"
#include "form/input_scroll_bar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace stelovir {

void Form1::name_controls() {
    const auto name = [](QWidget* control, const char* text, const char* description = nullptr) {
        control->setAccessibleName(QString::fromUtf8(text));
        if (description)
            control->setAccessibleDescription(QString::fromUtf8(description));
    };
    // The solution readout is its description, kept with the picture.
    name(bomb_sight, "Прицел");
    // The value boxes and their bars carry their labels' texts; a box tells
    // the range it accepts, in the words of its message.
    name(Text1, "Высота сброса, м", "Диапазон значений от 100 до 3000");
    name(Text2, "Угол пикирования, град", "Диапазон значений от 1 до 90");
    name(Text3, "Скорость самолета, км/ч", "Диапазон значений от 100 до 700");
    name(VScroll1, "Высота сброса, м");
    name(VScroll2, "Угол пикирования, град");
    name(VScroll3, "Скорость самолета, км/ч");
    name(Text4, "Погрешность высоты, м", "Диапазон значений от 0 до 100");
    name(Text5, "Погрешность угла пикирования, град", "Диапазон значений от 0 до 10");
    name(Text6, "Погрешность скорости, км/ч", "Диапазон значений от 0 до 100");
    name(Text7, "Скорость цели, км/ч");
    // The bar steps from 1 to 40; its description tells the scale in per cent.
    name(HScroll1, "Масштаб прицела");
    name(Combo1, "Тип прицела");
    name(Combo2, "Маркер цели");
    name(Picture1, "Revi", "Изображение прицела");
    name(Picture2, "MK3", "Изображение прицела");
    name(Picture3, "MK8", "Изображение прицела");
    name(Picture4, "Тип 89", "Изображение прицела");
    name(Picture5, "Стеловир",
         "Пикирующий бомбардировщик, лист с расчётами выноса и клавиатура калькулятора");
    // Check boxes and buttons are named by their captions, the picture
    // buttons by their tooltips.
}

void Form1::describe_scale() {
    HScroll1->setAccessibleDescription(Label8->text() + QStringLiteral(" %"));
}

void Form1::describe_sight() {
    bomb_sight->setAccessibleDescription(solution_text());
}

} // namespace stelovir
