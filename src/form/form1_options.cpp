// The input errors, the target speed, the two check boxes and the two lists.
#include "form/form1.h"

#include "form/bomb_sight_view.h"
#include "form/box_number.h"
#include "inputs/input_fields.h"
#include "redraw/routine_table.h"
#include "redraw/sight_err.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace stelovir {

void Form1::Text4_Change() {
    state_.err_height = fields::err_height.member(number_in(Text4));
    if (fields::err_height.accepts(state_.err_height)) {
        redraw();
    } else {
        show_input_error(fields::err_height);
        Text4->setText(as_text(fields::err_height.put_back));
    }
}

void Form1::Text5_Change() {
    state_.err_angle = fields::err_angle.member(number_in(Text5));
    if (fields::err_angle.accepts(state_.err_angle)) {
        redraw();
    } else {
        show_input_error(fields::err_angle);
        Text5->setText(as_text(fields::err_angle.put_back));
    }
}

void Form1::Text6_Change() {
    state_.err_speed = static_cast<float>(fields::err_speed.member(number_in(Text6)));
    if (fields::err_speed.accepts(state_.err_speed)) {
        redraw();
    } else {
        show_input_error(fields::err_speed);
        Text6->setText(as_text(fields::err_speed.put_back));
    }
}

void Form1::Text7_Change() {
    redraw();
}

void Form1::Check1_Click() {
    const bool ticked = Check1->isChecked();
    Text4->setEnabled(ticked);
    Text5->setEnabled(ticked);
    Text6->setEnabled(ticked);
    if (ticked) {
        // The band goes over the picture already shown, without a redraw.
        sight_err(state_, drawing_, state_.err_height, state_.err_angle, state_.err_speed);
        bomb_sight->picture_changed();
    } else {
        redraw();
    }
}

void Form1::Check2_Click() {
    if (Check2->isChecked()) {
        Combo2->setEnabled(true);
        Label10->setEnabled(true);
        Text7->setEnabled(true);
        if (!takes_target_speed(target_name())) {
            Label10->setEnabled(false);
            Text7->setEnabled(false);
        }
    } else {
        Combo2->setEnabled(false);
        Label10->setEnabled(false);
        Text7->setEnabled(false);
    }
    redraw();
}

void Form1::Combo2_Click() {
    const bool moving_target = takes_target_speed(target_name());
    Label10->setEnabled(moving_target);
    Text7->setEnabled(moving_target);
    redraw();
}

void Form1::Combo1_Click() {
    // The reticles' pictures in the order of the reticle list; a typed name
    // that matches none changes nothing.
    const std::array<QLabel*, reticle_routines.size()> pictures{Picture1, Picture2, Picture3,
                                                                Picture4};
    if (const ReticleRoutine* shown = find_reticle(reticle_name())) {
        const auto index = static_cast<std::size_t>(shown - reticle_routines.data());
        for (std::size_t i = 0; i < pictures.size(); ++i)
            pictures[i]->setVisible(i == index);
    }
    redraw();
}

} // namespace stelovir
