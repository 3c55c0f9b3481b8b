#pragma once

#include "live/flight_values.h"
#include "sight/release_solution.h"

#include <optional>

namespace stelovir::live {

// One of the three values as the window's box takes it live.
struct BoxTaking {
    bool accepted = false; // within the box's range
    double number = 0;     // the value, which the box's member then holds as measured
};

// The sight for one set of live values: each value as its box takes it in
// the window's live mode, and when all three are in range the release
// solution for them exactly (at the start-up scale, reticle and centre).
struct LiveSolution {
    BoxTaking height;
    BoxTaking angle;
    BoxTaking speed;
    std::optional<ReleaseSolution> solution;
};

// The one step from live values to the sight.
LiveSolution live_solution(const FlightValues& values);

} // namespace stelovir::live
