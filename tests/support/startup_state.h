#pragma once

#include "inputs/form_model.h"

namespace stelovir::testing {

// The state as the window leaves it after start-up, before any solution:
// 400 m, 60 degrees, 440 km/h, scale 20, reticle centre (44, 43) mm.
inline SightState startup_state() {
    return loaded_form().state();
}

// The controls as the window shows them after start-up.
inline ControlView startup_controls() {
    return loaded_form().control_view();
}

} // namespace stelovir::testing
