#include "live/live_solution.h"

#include "inputs/form_model.h"

namespace stelovir::live {

// The values go to a form as Load leaves it as the window's live feed hands
// them over, so that the command and the window give the same numbers.
LiveSolution live_solution(const FlightValues& values) {
    FormModel form = loaded_form();
    form.act(LiveValues{
        .height_m = values.height_m, .angle_deg = values.angle_deg, .speed_kmh = values.speed_kmh});
    const LiveControls& live = form.controls().live;
    const auto taken = [&live](Box box, double value) {
        return BoxTaking{.accepted = !live.out_of_range[index_of(box)], .number = value};
    };
    LiveSolution solved{.height = taken(Box::Text1, values.height_m),
                        .angle = taken(Box::Text2, values.angle_deg),
                        .speed = taken(Box::Text3, values.speed_kmh),
                        .solution = std::nullopt};
    if (solved.height.accepted && solved.angle.accepted && solved.speed.accepted)
        solved.solution = solve_release(form.state(), nominal_inputs(form.state()));
    return solved;
}

} // namespace stelovir::live
