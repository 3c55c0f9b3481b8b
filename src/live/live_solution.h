#pragma once

#include "live/flight_values.h"
#include "sight/release_solution.h"

#include <optional>

namespace stelovir::live {

// One of the three values as the window's box takes it.
struct BoxTaking {
    bool accepted = false; // within the box's range
    double number = 0;     // the number the box then holds: its scroll bar rounds it whole
};

// The sight for one set of live values: each value as its box takes it, and
// when all three are in range the release solution for them, as solve
// gives it for the same numbers (at the start-up scale, reticle and centre).
struct LiveSolution {
    BoxTaking height;
    BoxTaking angle;
    BoxTaking speed;
    std::optional<ReleaseSolution> solution;
};

// The one step from live values to the sight.
LiveSolution live_solution(const FlightValues& values);

} // namespace stelovir::live
