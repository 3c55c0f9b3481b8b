#pragma once

#include <optional>
#include <variant>

namespace stelovir::live {

// A point on the earth: geodetic latitude and longitude (WGS 84) and the
// height above sea level.
struct GeodeticPosition {
    double latitude_rad = 0;
    double longitude_rad = 0;
    double altitude_m = 0;
};

// A velocity over the ground, in metres per second along north, east and
// down.
struct NedVelocity {
    double north = 0;
    double east = 0;
    double down = 0;
};

// What one packet of a simulator says, in SI units, before it is believed.
// The reported vertical speed, ground speed and path angle are never used
// for the sight: they are only checked against the positions, since some
// simulators fill them with values of their own making.
struct Telemetry {
    std::optional<double> source_time_s; // the simulator's own clock, if it sends one
    double height_m = 0;                 // above the ground below
    GeodeticPosition position;
    NedVelocity velocity;
    std::optional<double> true_airspeed_mps;
    std::optional<double> vertical_speed_mps; // up, as the simulator reports it
    std::optional<double> ground_speed_mps;   // as reported
    std::optional<double> path_angle_deg;     // below the horizon, as reported
    bool paused = false;
};

// Why a packet is dropped rather than believed.
enum class Refusal {
    wrong_size,   // not the length its format has
    wrong_format, // not the format or version read, or malformed
    bad_value,    // a number that is not finite, or beyond what any aircraft does
    incomplete,   // a value the sight needs is missing
};

using Reading = std::variant<Telemetry, Refusal>;

} // namespace stelovir::live
