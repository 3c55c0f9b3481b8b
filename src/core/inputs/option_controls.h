#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace stelovir {

// The controls the check boxes and the target list enable and disable.
enum class Switchable {
    Text4,   // height error
    Text5,   // dive-angle error
    Text6,   // speed error
    Text7,   // target speed
    Label10, // the target speed's caption
    Combo2,  // target list
};

// One control enabled or disabled.
struct Enabling {
    Switchable control;
    bool enabled;
};

// What the Click handler of a check box or of the target list does, in this
// order: each enabling, in the order given (a control may be enabled and
// then disabled again); the error band drawn over the picture already shown,
// without a redraw; a redraw.
struct OptionChange {
    std::vector<Enabling> enablings;
    bool draw_band_over = false;
    bool redraw = false;
};

// Text7, the target speed, has no rule of its own: its Change handler only
// redraws, and the drawing reads the number from the text.

// Check1, the error band, now ticked or cleared: the error boxes are enabled
// exactly while it is ticked.
OptionChange band_clicked(bool ticked);

// Check2, the target marker, now ticked or cleared, with the target list
// showing target: the list is enabled while it is ticked, the target speed
// only for a target that moves.
OptionChange marker_clicked(bool ticked, std::string_view target);

// An entry picked from the target list (Combo2), target being the list's
// text: the target speed is enabled for a target that moves.
OptionChange target_picked(std::string_view target);

// What the Click handler of the reticle list (Combo1) does, the list's text
// being name: when picture is set, that one of the four reticle pictures
// (Picture1 to Picture4, in the list's order) is shown and the other three
// are hidden; a text that names no reticle leaves them as they are. Then
// the picture is redrawn.
struct ReticleChange {
    std::optional<std::size_t> picture;
    bool redraw = true;
};
ReticleChange reticle_picked(std::string_view name);

} // namespace stelovir
