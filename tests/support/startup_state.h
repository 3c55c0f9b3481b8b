#pragma once

#include "sight/constants.h"
#include "sight/control_view.h"
#include "sight/sight_state.h"

namespace stelovir::testing {

// The state as the window leaves it after start-up, before any solution:
// 400 m, 60 degrees, 440 km/h, scale 20, reticle centre (44, 43) mm.
inline SightState startup_state() {
    SightState s;
    s.center_x = 44;
    s.center_y = 43;
    s.sight_scale = 20;
    s.deg_to_rad = static_cast<float>(single_pi / 180);
    s.drop_height = 400;
    s.dive_angle = 60 * single_pi / 180;
    s.plane_speed = 440;
    return s;
}

// The controls as the window shows them after start-up.
inline ControlView startup_controls() {
    ControlView c;
    c.Text1 = "400";
    c.Text2 = "60";
    c.Text3 = "440";
    c.Text7 = "0";
    c.Combo1 = "Revi";
    c.Combo2 = "Круг";
    return c;
}

} // namespace stelovir::testing
