#pragma once

namespace stelovir {

// The state record of the window: inputs, picture geometry and the last
// solution. Lengths on the picture are millimetres. Everything is zero until
// first set.
struct SightState {
    int center_x = 0;        // reticle centre, mm
    int center_y = 0;        // reticle centre, mm
    double sight_scale = 0;  // picture scale, 1 to 40
    double revi_unit = 0;    // Revi tick spacing, mm
    double revi_tick = 0;    // half a Revi tick, mm
    float deg_to_rad = 0;    // radians per degree, single precision
    double drop_height = 0;  // release height, m
    double plane_speed = 0;  // aircraft speed, km/h
    double dive_angle = 0;   // dive angle, rad
    double fall_time = 0;    // s
    double ground_range = 0; // m
    double lead_angle = 0;   // rad
    float sight_offset = 0;  // aim mark below the centre, mm
    double err_height = 0;   // m
    double err_angle = 0;    // rad
    float err_speed = 0;     // km/h
};

} // namespace stelovir
