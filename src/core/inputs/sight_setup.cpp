#include "inputs/sight_setup.h"

#include "inputs/input_fields.h"
#include "redraw/routine_table.h"
#include "sight/constants.h"
#include "sight/startup_values.h"
#include "surface/number_text.h"

namespace stelovir {

SightSetup startup_setup() {
    SightSetup setup;
    SightState& s = setup.state;
    s.center_x = startup::center_x;
    s.center_y = startup::center_y;
    s.sight_scale = startup::sight_scale;
    s.deg_to_rad = static_cast<float>(single_pi / 180);
    s.drop_height = fields::drop_height.member(startup::drop_height);
    s.dive_angle = fields::dive_angle.member(startup::dive_angle);
    s.plane_speed = fields::plane_speed.member(startup::plane_speed);
    ControlView& c = setup.controls;
    c.Text1 = integer_text(startup::drop_height);
    c.Text2 = integer_text(startup::dive_angle);
    c.Text3 = integer_text(startup::plane_speed);
    c.Text7 = integer_text(startup::target_speed);
    c.Combo1 = std::string(reticle_routines.front().name);
    c.Combo2 = std::string(target_routines.front().name);
    return setup;
}

namespace {

// Pastes an optional text into a box as start-up leaves it; false when the
// box rejects it.
bool paste(const NumberField& field, const std::optional<std::string>& text, SightState& state,
           std::string* box, InputRejection& rejection) {
    if (!text)
        return true;
    BoxOutcome pasted = paste_into(field, startup_box(field), *text);
    if (pasted.message != nullptr) {
        rejection = {.field = &field, .text = *text};
        return false;
    }
    store_member(state, field, pasted.box.member);
    if (box != nullptr)
        *box = std::move(pasted.box.text);
    return true;
}

} // namespace

std::variant<SightSetup, InputRejection> set_up(const InputTexts& inputs) {
    SightSetup setup = startup_setup();
    SightState& s = setup.state;
    ControlView& c = setup.controls;
    InputRejection rejection;

    if (inputs.scale_bar)
        s.sight_scale = scale::scale_changed(*inputs.scale_bar).sight_scale;
    if (!paste(fields::drop_height, inputs.drop_height, s, &c.Text1, rejection) ||
        !paste(fields::dive_angle, inputs.dive_angle, s, &c.Text2, rejection) ||
        !paste(fields::plane_speed, inputs.plane_speed, s, &c.Text3, rejection))
        return rejection;
    if (inputs.target_speed)
        c.Text7 = *inputs.target_speed;
    if (inputs.target) {
        c.Check2 = true;
        c.Combo2 = *inputs.target;
    }
    if (inputs.errors) {
        c.Check1 = true;
        const auto& [height, angle, speed] = *inputs.errors;
        if (!paste(fields::err_height, height, s, nullptr, rejection) ||
            !paste(fields::err_angle, angle, s, nullptr, rejection) ||
            !paste(fields::err_speed, speed, s, nullptr, rejection))
            return rejection;
    }
    if (inputs.center) {
        s.center_x = inputs.center->first;
        s.center_y = inputs.center->second;
    }
    if (inputs.reticle)
        c.Combo1 = *inputs.reticle;
    return setup;
}

} // namespace stelovir
