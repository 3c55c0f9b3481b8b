#pragma once

#include "sight/constants.h"
#include "sight/control_view.h"
#include "sight/sight_state.h"
#include "sight/startup_values.h"
#include "surface/number_text.h"

namespace stelovir::testing {

// The state as the window leaves it after start-up, before any solution:
// 400 m, 60 degrees, 440 km/h, scale 20, reticle centre (44, 43) mm.
inline SightState startup_state() {
    SightState s;
    s.center_x = startup::center_x;
    s.center_y = startup::center_y;
    s.sight_scale = startup::sight_scale;
    s.deg_to_rad = static_cast<float>(single_pi / 180);
    s.drop_height = startup::drop_height;
    s.dive_angle = startup::dive_angle * single_pi / 180;
    s.plane_speed = startup::plane_speed;
    return s;
}

// The controls as the window shows them after start-up.
inline ControlView startup_controls() {
    return {.Text1 = integer_text(startup::drop_height),
            .Text2 = integer_text(startup::dive_angle),
            .Text3 = integer_text(startup::plane_speed),
            .Text7 = "0",
            .Combo1 = "Revi",
            .Combo2 = "Круг",
            .Check1 = false,
            .Check2 = false};
}

} // namespace stelovir::testing
