// The input errors, the target speed, the two check boxes and the two lists.
#include "form/form1.h"

#include "form/bomb_sight_view.h"
#include "inputs/input_fields.h"
#include "redraw/routine_table.h"
#include "redraw/sight_err.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace stelovir {

void Form1::Text4_Change() {
    number_box_changed(fields::err_height, Text4, nullptr);
}

void Form1::Text5_Change() {
    number_box_changed(fields::err_angle, Text5, nullptr);
}

void Form1::Text6_Change() {
    number_box_changed(fields::err_speed, Text6, nullptr);
}

void Form1::Text7_Change() {
    redraw();
}

void Form1::Check1_Click() {
    apply(band_clicked(Check1->isChecked()));
}

void Form1::Check2_Click() {
    apply(marker_clicked(Check2->isChecked(), target_name()));
}

void Form1::Combo2_Click() {
    apply(target_picked(target_name()));
}

void Form1::Combo1_Click() {
    const ReticleChange change = reticle_picked(reticle_name());
    if (change.picture) {
        const std::array<QLabel*, reticle_routines.size()> pictures{Picture1, Picture2, Picture3,
                                                                    Picture4};
        for (std::size_t i = 0; i < pictures.size(); ++i)
            pictures[i]->setVisible(i == *change.picture);
    }
    if (change.redraw)
        redraw();
}

void Form1::apply(const OptionChange& change) {
    for (const Enabling& enabling : change.enablings)
        control(enabling.control)->setEnabled(enabling.enabled);
    if (change.draw_band_over) {
        sight_err(state_, drawing_, state_.err_height, state_.err_angle, state_.err_speed);
        bomb_sight->picture_changed();
    }
    if (change.redraw)
        redraw();
}

QWidget* Form1::control(Switchable control) const {
    switch (control) {
    case Switchable::Text4:
        return Text4;
    case Switchable::Text5:
        return Text5;
    case Switchable::Text6:
        return Text6;
    case Switchable::Text7:
        return Text7;
    case Switchable::Label10:
        return Label10;
    case Switchable::Combo2:
        break;
    }
    return Combo2;
}

} // namespace stelovir
