#pragma once

#include "sight/sight_state.h"

#include <optional>

namespace stelovir {

// The inputs of one release solution: height (m), dive angle (rad) and
// speed (km/h).
struct ReleaseInputs {
    double h = 0;
    double a = 0;
    double v = 0;
};

// One solution, as Sight_calc leaves it in the state record.
struct ReleaseSolution {
    double fall_time = 0;    // s
    double ground_range = 0; // m
    double lead_angle = 0;   // rad
    float sight_offset = 0;  // mm below the centre, at the state's scale
};

// The state's own inputs: drop_height, dive_angle and plane_speed.
ReleaseInputs nominal_inputs(const SightState& state);

// Solves for the inputs at the state's scale, leaving the state as it is.
ReleaseSolution solve_release(const SightState& state, const ReleaseInputs& inputs);

// The lead angle in degrees, as the readouts show it.
double lead_angle_degrees(const ReleaseSolution& solution);

// The inputs of the error band's two marks: the plus mark for the height
// less eh (m), the angle plus ea (rad) and the speed plus ev (km/h); the
// minus mark for the opposite shifts.
ReleaseInputs band_plus_inputs(const SightState& state, double eh, double ea, float ev);
ReleaseInputs band_minus_inputs(const SightState& state, double eh, double ea, float ev);

// Solves into the state for a mark's inputs; false when the mark has no
// solution and is left out: a height of zero or less, or an offset that is
// not finite.
bool solve_band_mark(SightState& state, const ReleaseInputs& inputs);

// One mark of the error band: its inputs and, when it is drawn, its solution.
struct BandMark {
    ReleaseInputs inputs;
    std::optional<ReleaseSolution> solution;
};

struct ErrorBand {
    BandMark plus;
    BandMark minus;
};

// Both marks of the error band for the state's inputs and errors, leaving
// the state as it is.
ErrorBand solve_error_band(const SightState& state);

} // namespace stelovir
