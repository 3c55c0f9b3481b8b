#include "inputs/option_controls.h"

#include "redraw/routine_table.h"

namespace stelovir {

OptionChange band_clicked(bool ticked) {
    return {.enablings = {{Switchable::Text4, ticked},
                          {Switchable::Text5, ticked},
                          {Switchable::Text6, ticked}},
            // The band goes over the picture already shown; clearing it
            // needs a full redraw.
            .draw_band_over = ticked,
            .redraw = !ticked};
}

OptionChange marker_clicked(bool ticked, std::string_view target) {
    OptionChange change{.enablings = {{Switchable::Combo2, ticked},
                                      {Switchable::Label10, ticked},
                                      {Switchable::Text7, ticked}},
                        .redraw = true};
    if (ticked && !takes_target_speed(target)) {
        change.enablings.push_back({Switchable::Label10, false});
        change.enablings.push_back({Switchable::Text7, false});
    }
    return change;
}

OptionChange target_picked(std::string_view target) {
    const bool moving_target = takes_target_speed(target);
    return {.enablings = {{Switchable::Label10, moving_target}, {Switchable::Text7, moving_target}},
            .redraw = true};
}

ReticleChange reticle_picked(std::string_view name) {
    ReticleChange change;
    if (const ReticleRoutine* shown = find_reticle(name))
        change.picture = static_cast<std::size_t>(shown - reticle_routines.data());
    return change;
}

} // namespace stelovir
