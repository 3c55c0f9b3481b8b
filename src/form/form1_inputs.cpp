// The three main inputs and the scale: texts and scroll bars kept in step.
#include "form/form1.h"

#include "form/input_scroll_bar.h"
#include "inputs/input_fields.h"

#include <QLabel>
#include <QLineEdit>

namespace stelovir {

// The ranges, messages, texts put back and scroll bar positions are the
// fields' rules, which the command line follows too.
void Form1::Text1_Change() {
    number_box_changed(fields::drop_height, Text1, VScroll1);
}

void Form1::Text2_Change() {
    number_box_changed(fields::dive_angle, Text2, VScroll2);
}

void Form1::Text3_Change() {
    number_box_changed(fields::plane_speed, Text3, VScroll3);
}

void Form1::VScroll1_Change() {
    number_bar_changed(fields::drop_height, VScroll1, Text1);
}

void Form1::VScroll2_Change() {
    number_bar_changed(fields::dive_angle, VScroll2, Text2);
}

void Form1::VScroll3_Change() {
    number_bar_changed(fields::plane_speed, VScroll3, Text3);
}

void Form1::HScroll1_Change() {
    const scale::ScaleChange change = scale::scale_changed(HScroll1->value());
    Label8->setText(QString::fromStdString(change.label));
    state_.sight_scale = change.sight_scale;
    redraw();
}

// Every setText and setValue below that changes its control runs that
// control's Change handler at once, before the next step.
void Form1::number_box_changed(const NumberField& field, QLineEdit* box, InputScrollBar* bar) {
    const TextChange change = text_changed(field, box->text().toStdString());
    store_member(state_, field, change.member);
    if (change.bar)
        bar->setValue(*change.bar);
    if (change.message)
        show_input_error(field);
    if (change.put_back)
        box->setText(QString::fromStdString(*change.put_back));
    if (change.member_after_put_back)
        store_member(state_, field, *change.member_after_put_back);
    if (change.redraw)
        redraw();
}

void Form1::number_bar_changed(const NumberField& field, InputScrollBar* bar, QLineEdit* box) {
    const BarChange change = bar_changed(field, bar->value());
    store_member(state_, field, change.member);
    box->setText(QString::fromStdString(change.text));
    if (change.reread)
        store_member(state_, field, member_of_text(field, box->text().toStdString()));
    redraw();
}

} // namespace stelovir
