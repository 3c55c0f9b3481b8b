// What a screen reader says of each control that takes the focus: its name,
// and a description where one helps.
#include "form/bomb_sight_view.h"
#include "form/form1.h"
#include "form/input_scroll_bar.h"
#include "inputs/input_fields.h"
#include "language/interface_texts.h"
#include "redraw/routine_table.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace stelovir {

void Form1::name_controls() {
    const auto name = [](QWidget* control, const QString& text, const QString& description = {}) {
        control->setAccessibleName(text);
        if (!description.isEmpty())
            control->setAccessibleDescription(description);
    };
    // The solution readout is its description, kept with the picture.
    name(bomb_sight, tr("Прицел"));
    // The value boxes and their bars carry their labels' texts; a box tells
    // the range it accepts, in the words of its message.
    name(Text1, tr("Высота сброса, м"), field_message(fields::drop_height));
    name(Text2, tr("Угол пикирования, град"), field_message(fields::dive_angle));
    name(Text3, tr("Скорость самолета, км/ч"), field_message(fields::plane_speed));
    name(VScroll1, tr("Высота сброса, м"));
    name(VScroll2, tr("Угол пикирования, град"));
    name(VScroll3, tr("Скорость самолета, км/ч"));
    name(Text4, tr("Погрешность высоты, м"), field_message(fields::err_height));
    name(Text5, tr("Погрешность угла пикирования, град"), field_message(fields::err_angle));
    name(Text6, tr("Погрешность скорости, км/ч"), field_message(fields::err_speed));
    name(Text7, tr("Скорость цели, км/ч"));
    // The bar steps from 1 to 40; its description tells the scale in per cent.
    name(HScroll1, tr("Масштаб прицела"));
    name(Combo1, tr("Тип прицела"));
    name(Combo2, tr("Маркер цели"));
    // Each reticle's picture is named as the list names the reticle.
    const std::array<QLabel*, reticle_picture_count> pictures = reticle_pictures();
    for (std::size_t i = 0; i < pictures.size(); ++i)
        name(pictures[i], shown_entry(reticle_routines[i].name), tr("Изображение прицела"));
    name(Picture5, tr("Стеловир"),
         tr("Пикирующий бомбардировщик, лист с расчётами выноса и клавиатура калькулятора"));
    // Check boxes and buttons are named by their captions, the picture
    // buttons by their tooltips.
}

void Form1::describe_scale() {
    HScroll1->setAccessibleDescription(Label8->text() + QStringLiteral(" %"));
}

void Form1::describe_sight() {
    bomb_sight->setAccessibleDescription(picture_description());
}

QString Form1::picture_description() const {
    const QStringList& marks = bomb_sight->marks().lines;
    return marks.isEmpty()
               ? solution_text()
               : marks.join(QStringLiteral(". ")) + QStringLiteral(". ") + solution_text();
}

// A main box tells its range, and while live where its value comes from.
void Form1::describe_main_box(Box which) {
    const QString range = field_message(*number_field(which));
    const LiveControls& live = form_.controls().live;
    QLineEdit* edit = box(which);
    if (!live.on)
        edit->setAccessibleDescription(range);
    else if (live.out_of_range[index_of(which)])
        edit->setAccessibleDescription(tr("Вне диапазона, из телеметрии. %1").arg(range));
    else
        edit->setAccessibleDescription(tr("Из телеметрии, только чтение. %1").arg(range));
}

} // namespace stelovir
