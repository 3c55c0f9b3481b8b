/*
 * Runs the release solver on copies of the state record, so that a solution or both error-band
 * marks can be had without disturbing what the state holds. The exception is solve_band_mark,
 * which writes into the state it is given; band_mark hands it a copy.
 */
#include "sight/release_solution.h"

#include "sight/sight_calc.h"

#include <cmath>

namespace stelovir {

namespace {

ReleaseSolution solution_of(const SightState& solved) {
    return {.fall_time = solved.fall_time,
            .ground_range = solved.ground_range,
            .lead_angle = solved.lead_angle,
            .sight_offset = solved.sight_offset};
}

BandMark band_mark(const SightState& state, const ReleaseInputs& inputs) {
    SightState solved = state;
    BandMark mark{.inputs = inputs, .solution = std::nullopt};
    if (solve_band_mark(solved, inputs))
        mark.solution = solution_of(solved);
    return mark;
}

} // namespace

ReleaseInputs nominal_inputs(const SightState& state) {
    return {.h = state.drop_height, .a = state.dive_angle, .v = state.plane_speed};
}

ReleaseSolution solve_release(const SightState& state, const ReleaseInputs& inputs) {
    SightState solved = state;
    Sight_calc(solved, inputs.h, inputs.a, inputs.v);
    return solution_of(solved);
}

double lead_angle_degrees(const ReleaseSolution& solution) {
    return solution.lead_angle * 180 / M_PI;
}

ReleaseInputs band_plus_inputs(const SightState& state, double eh, double ea, float ev) {
    // With eh 400 at a drop height of 400 m the height here is 0, so this mark is left out while
    // the minus mark is solved at 800 m.
    return {.h = state.drop_height - eh, .a = state.dive_angle + ea, .v = state.plane_speed + ev};
}

ReleaseInputs band_minus_inputs(const SightState& state, double eh, double ea, float ev) {
    return {.h = state.drop_height + eh, .a = state.dive_angle - ea, .v = state.plane_speed - ev};
}

bool solve_band_mark(SightState& state, const ReleaseInputs& inputs) {
    Sight_calc(state, inputs.h, inputs.a, inputs.v);
    // The height needs its own test: -1 m at 360 km/h and 30 degrees still has a real root,
    // sqrt(2500 - 19.62), and a finite offset. The state is overwritten even when this returns
    // false.
    return inputs.h > 0 && std::isfinite(state.sight_offset);
}

ErrorBand solve_error_band(const SightState& state) {
    const double eh = state.err_height;
    const double ea = state.err_angle;
    const float ev = state.err_speed;
    return {.plus = band_mark(state, band_plus_inputs(state, eh, ea, ev)),
            .minus = band_mark(state, band_minus_inputs(state, eh, ea, ev))};
}

} // namespace stelovir
