#pragma once

#include "sight/constants.h"
#include "sight/control_view.h"
#include "sight/sight_calc.h"
#include "sight/sight_state.h"
#include "support/startup_state.h"

#include <string>

namespace stelovir::testing {

// The start-up inputs: 400 m, 440 km/h, scale 20, reticle centre (44, 43) mm,
// at the given dive angle, with this redraw's solution.
inline SightState example_state(double dive_degrees = 60, double scale = 20) {
    SightState state = startup_state();
    state.sight_scale = scale;
    state.dive_angle = dive_degrees * single_pi / 180;
    Sight_calc(state, state.drop_height, state.dive_angle, state.plane_speed);
    return state;
}

// Controls with the given target speed text.
inline ControlView with_target_speed(const std::string& text) {
    ControlView controls;
    controls.Text7 = text;
    return controls;
}

} // namespace stelovir::testing
