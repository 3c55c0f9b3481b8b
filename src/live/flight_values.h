#pragma once

#include <cstdint>

namespace stelovir::live {

// The three values the sight is solved for, in the window's units.
struct FlightValues {
    double height_m = 0;  // above the ground
    double angle_deg = 0; // the flight path below the horizon; negative climbing
    double speed_kmh = 0;
};

// Where a sample stands.
enum class SampleState {
    ready,    // checked, or given as they are (a CSV line)
    checking, // the source's velocity is not yet checked against its positions
    paused,   // the simulator says it is paused: its values stand still
};

// What the sample's velocity was taken from.
enum class VelocityOrigin {
    reported,  // the source's own velocity, which agrees with its positions
    positions, // the change of the positions: the source's velocity contradicted them
    given,     // a CSV line gives the angle and the speed themselves
};

// Values of a source that contradict its positions, as bits: reported,
// never believed.
enum Contradiction : std::uint8_t {
    velocity_contradicts = 1 << 0,       // the velocity against the change of position
    vertical_speed_contradicts = 1 << 1, // the vertical speed against the change of altitude
    ground_speed_contradicts = 1 << 2,   // the ground speed against the change of position
    path_angle_contradicts = 1 << 3,     // the reported path angle against the positions'
};

} // namespace stelovir::live
