// The three main inputs and the scale: texts and scroll bars kept in step.
#include "form/form1.h"

#include "form/box_number.h"
#include "form/input_scroll_bar.h"
#include "inputs/input_fields.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace stelovir {

// The ranges, messages, texts put back and scroll bar positions are the
// fields' rules, which the command line follows too.
void Form1::Text1_Change() {
    state_.drop_height = fields::drop_height.member(number_in(Text1));
    if (fields::drop_height.accepts(state_.drop_height)) {
        VScroll1->setValue(fields::drop_height.bar_position(state_.drop_height));
    } else {
        show_input_error(fields::drop_height);
        Text1->setText(as_text(fields::drop_height.put_back));
    }
}

void Form1::Text2_Change() {
    state_.dive_angle = fields::dive_angle.member(number_in(Text2));
    if (fields::dive_angle.accepts(state_.dive_angle)) {
        VScroll2->setValue(fields::dive_angle.bar_position(number_in(Text2)));
    } else {
        show_input_error(fields::dive_angle);
        Text2->setText(as_text(fields::dive_angle.put_back));
        state_.dive_angle = fields::dive_angle.member(fields::dive_angle.put_back);
        redraw();
    }
}

void Form1::Text3_Change() {
    state_.plane_speed = fields::plane_speed.member(number_in(Text3));
    if (fields::plane_speed.accepts(state_.plane_speed)) {
        VScroll3->setValue(fields::plane_speed.bar_position(state_.plane_speed));
    } else {
        show_input_error(fields::plane_speed);
        Text3->setText(as_text(fields::plane_speed.put_back));
    }
}

void Form1::VScroll1_Change() {
    state_.drop_height = VScroll1->value();
    Text1->setText(as_text(VScroll1->value()));
    redraw();
}

void Form1::VScroll2_Change() {
    state_.dive_angle = VScroll2->value(); // degrees, until the text is read back
    Text2->setText(as_text(VScroll2->value()));
    state_.dive_angle = fields::dive_angle.member(number_in(Text2));
    redraw();
}

void Form1::VScroll3_Change() {
    state_.plane_speed = VScroll3->value();
    Text3->setText(as_text(VScroll3->value()));
    redraw();
}

void Form1::HScroll1_Change() {
    Label8->setText(as_text(scale::label_percent(HScroll1->value())));
    state_.sight_scale = HScroll1->value();
    redraw();
}

} // namespace stelovir
