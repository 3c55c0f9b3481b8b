#pragma once

#include "inputs/sight_setup.h"

namespace stelovir::testing {

// The state as the window leaves it after start-up, before any solution:
// 400 m, 60 degrees, 440 km/h, scale 20, reticle centre (44, 43) mm.
inline SightState startup_state() {
    return startup_setup().state;
}

// The controls as the window shows them after start-up.
inline ControlView startup_controls() {
    return startup_setup().controls;
}

} // namespace stelovir::testing
