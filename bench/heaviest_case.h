#pragma once

#include "sight/constants.h"
#include "sight/control_view.h"
#include "sight/sight_state.h"
#include "support/startup_state.h"

namespace stelovir::bench {

// The heaviest picture: MK3, the carrier at 36 km/h, the band for 50 m,
// 5 degrees and 50 km/h, scale 40.
inline SightState heaviest_state() {
    SightState s = testing::startup_state();
    s.sight_scale = 40;
    s.err_height = 50;
    s.err_angle = 5 * single_pi / 180;
    s.err_speed = 50;
    return s;
}

inline ControlView heaviest_controls() {
    ControlView c = testing::startup_controls();
    c.Text7 = "36";
    c.Combo1 = "MK3";
    c.Combo2 = "Авианосец Акаги";
    c.Check1 = true;
    c.Check2 = true;
    return c;
}

} // namespace stelovir::bench
