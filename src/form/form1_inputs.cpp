// The three main inputs and the scale: texts and scroll bars kept in step.
#include "form/form1.h"

#include "form/box_number.h"
#include "form/input_scroll_bar.h"
#include "sight/constants.h"
#include "sight/startup_values.h"
#include "surface/number_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace stelovir {

namespace {

// The scroll bar position for an accepted value: nearest, halves to even. A
// value that passes its test but rounds past the bar's end takes that end.
int bar_position(double value, const QScrollBar* bar) {
    return std::clamp(scroll_integer(value), bar->minimum(), bar->maximum());
}

} // namespace

void Form1::Text1_Change() {
    state_.drop_height = number_in(Text1);
    if (state_.drop_height > 99 && state_.drop_height < 3001) {
        VScroll1->setValue(bar_position(state_.drop_height, VScroll1));
    } else {
        show_input_error("Диапазон значений от 100 до 3000");
        Text1->setText(as_text(startup::drop_height));
    }
}

void Form1::Text2_Change() {
    state_.dive_angle = number_in(Text2) * single_pi / 180;
    if (state_.dive_angle > 0 && state_.dive_angle < 91 * single_pi / 180) {
        VScroll2->setValue(bar_position(number_in(Text2), VScroll2));
    } else {
        show_input_error("Диапазон значений от 1 до 90");
        Text2->setText(as_text(startup::dive_angle));
        state_.dive_angle = startup::dive_angle * single_pi / 180;
        redraw();
    }
}

void Form1::Text3_Change() {
    state_.plane_speed = number_in(Text3);
    if (state_.plane_speed > 99 && state_.plane_speed < 701) {
        VScroll3->setValue(bar_position(state_.plane_speed, VScroll3));
    } else {
        show_input_error("Диапазон значений от 100 до 700");
        Text3->setText(as_text(startup::plane_speed));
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
    state_.dive_angle = number_in(Text2) * single_pi / 180;
    redraw();
}

void Form1::VScroll3_Change() {
    state_.plane_speed = VScroll3->value();
    Text3->setText(as_text(VScroll3->value()));
    redraw();
}

void Form1::HScroll1_Change() {
    Label8->setText(as_text(HScroll1->value() * 100 / 20));
    state_.sight_scale = HScroll1->value();
    redraw();
}

} // namespace stelovir
