#include "live/live_solution.h"

#include "inputs/input_fields.h"
#include "inputs/sight_setup.h"
#include "surface/number_text.h"

#include <charconv>
#include <string>

namespace stelovir::live {

namespace {

// Pasted whole into the box, as its shortest digits.
BoxOutcome pasted(const NumberField& field, double number) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return paste_into(field, startup_box(field), std::string_view(digits, end - digits));
}

BoxTaking taking(const BoxOutcome& outcome) {
    return {.accepted = outcome.messages == 0, .number = read_number(outcome.box.text)};
}

} // namespace

LiveSolution live_solution(const FlightValues& values) {
    const BoxOutcome height = pasted(fields::drop_height, values.height_m);
    const BoxOutcome angle = pasted(fields::dive_angle, values.angle_deg);
    const BoxOutcome speed = pasted(fields::plane_speed, values.speed_kmh);
    LiveSolution live{.height = taking(height),
                      .angle = taking(angle),
                      .speed = taking(speed),
                      .solution = std::nullopt};
    if (live.height.accepted && live.angle.accepted && live.speed.accepted) {
        static const SightState startup = startup_setup().state;
        SightState state = startup;
        state.drop_height = height.box.member;
        state.dive_angle = angle.box.member;
        state.plane_speed = speed.box.member;
        live.solution = solve_release(state, nominal_inputs(state));
    }
    return live;
}

} // namespace stelovir::live
