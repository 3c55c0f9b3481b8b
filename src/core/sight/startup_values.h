#pragma once

namespace stelovir::startup {

// The values the window starts with. A typed value out of range is replaced
// by its start-up value.
inline constexpr int drop_height = 400; // m
inline constexpr int dive_angle = 60;   // degrees
inline constexpr int plane_speed = 440; // km/h
inline constexpr int error = 0;         // each of the three errors
inline constexpr int target_speed = 0;  // km/h, as the box shows it from the start
inline constexpr int sight_scale = 20;
// The reticle centre, mm from the picture's top-left corner.
inline constexpr int center_x = 44;
inline constexpr int center_y = 43;

} // namespace stelovir::startup
