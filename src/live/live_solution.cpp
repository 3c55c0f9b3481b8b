#include "live/live_solution.h"

#include "inputs/form_model.h"
#include "surface/number_text.h"

#include <charconv>
#include <string>

namespace stelovir::live {

namespace {

// Pasted whole into its box of a form as Load leaves it, as its shortest
// digits; the member it leaves is the form's.
BoxTaking pasted(FormModel& form, Box box, double number) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    const bool accepted =
        form.act(TextEdited{box, std::string(digits, end)}).first_message() == nullptr;
    return {.accepted = accepted, .number = read_number(form.controls().text(box))};
}

} // namespace

LiveSolution live_solution(const FlightValues& values) {
    FormModel form = loaded_form();
    LiveSolution live{.height = pasted(form, Box::Text1, values.height_m),
                      .angle = pasted(form, Box::Text2, values.angle_deg),
                      .speed = pasted(form, Box::Text3, values.speed_kmh),
                      .solution = std::nullopt};
    if (live.height.accepted && live.angle.accepted && live.speed.accepted)
        live.solution = solve_release(form.state(), nominal_inputs(form.state()));
    return live;
}

} // namespace stelovir::live
