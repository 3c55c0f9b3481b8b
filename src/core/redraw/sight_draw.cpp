#include "redraw/sight_draw.h"

#include "redraw/aim_mark.h"
#include "redraw/routine_table.h"
#include "redraw/sight_data.h"
#include "redraw/sight_err.h"
#include "sight/sight_calc.h"

namespace stelovir {

ReleaseSolution Sight_draw(SightState& state, const ControlView& controls, Surface& bomb_sight,
                           double R, const CaptionWords& words) {
    bomb_sight.Cls();
    Sight_calc(state, state.drop_height, state.dive_angle, state.plane_speed);
    const ReleaseSolution solved{.fall_time = state.fall_time,
                                 .ground_range = state.ground_range,
                                 .lead_angle = state.lead_angle,
                                 .sight_offset = state.sight_offset};
    // A typed name that matches none draws no reticle, or no target.
    if (const ReticleRoutine* reticle = find_reticle(controls.Combo1))
        reticle->draw(state, bomb_sight);
    aim_mark(state, bomb_sight, R);
    if (controls.Check2)
        if (const TargetRoutine* target = find_target(controls.Combo2))
            target->draw(state, controls, bomb_sight);
    if (controls.Check1)
        sight_err(state, bomb_sight, state.err_height, state.err_angle, state.err_speed);
    sight_data(controls, bomb_sight, words);
    return solved;
}

} // namespace stelovir
