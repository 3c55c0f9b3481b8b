#pragma once

#include "live/flight_values.h"
#include "live/telemetry.h"

#include <deque>

namespace stelovir::live {

// One sample worked out from a source's readings.
struct FlightSample {
    double time_s = 0; // on the source's clock
    FlightValues values;
    SampleState state = SampleState::ready;
    VelocityOrigin velocity = VelocityOrigin::reported;
    bool true_airspeed = false; // the speed is the source's true airspeed
    std::uint8_t contradictions = 0;
};

// Works out the sight's values from a source's readings, one after another:
// the height above ground as the source gives it; the dive angle as the
// angle of the velocity below the horizon, atan2(down, horizontal), never
// the pitch; the speed as the true airspeed where the source gives one,
// else as the velocity's magnitude.
//
// A velocity is believed only once it agrees with the positions: over the
// last second of readings (half a second at least) the change of position
// gives the mean velocity, and the mean of the reported velocities must lie
// within 2 m/s or 5 % of it. Until then the sample is checking; when they
// disagree, the velocity from the positions is used and the contradiction
// is told. The reported vertical speed, ground speed and path angle are
// checked the same way, and only told. A gap of more than a second, a clock
// going back, a jump of position or a pause starts the check anew.
class FlightQuantities {
public:
    FlightSample take(const Telemetry& reading, double time_s);

private:
    struct Kept {
        double time_s;
        GeodeticPosition position;
        NedVelocity velocity;
        Telemetry reported;
    };
    std::deque<Kept> kept_;
};

// The local displacement, in metres north, east and down, from one point to
// another near it, on the WGS 84 ellipsoid.
NedVelocity displacement(const GeodeticPosition& from, const GeodeticPosition& to);

} // namespace stelovir::live
