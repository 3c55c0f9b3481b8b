#pragma once

#include "sight/control_view.h"
#include "sight/sight_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace stelovir::web {

// The page's number boxes, in the window's order: Text1 to Text6.
enum class Box { height, angle, speed, err_height, err_angle, err_speed };

// What a box's text means by its rule: the member's value, whether it is
// accepted, and where its scroll bar goes (for an accepted text of a box
// with one) or the message and the text put back (for a rejected one).
struct BoxOutcome {
    double member = 0;
    bool accepted = false;
    int bar = 0;
    std::string message; // as written, in Russian
    std::string put_back;
};

// The one place the page asks the input rules: everything else on the page
// works with these answers.
BoxOutcome box_outcome(Box box, std::string_view text);
// The member's value the box's start-up text gives.
double startup_member(Box box);
int bar_minimum(Box box);
int bar_maximum(Box box);

// The scale bar's range and the per cent its label shows.
int scale_bar_minimum();
int scale_bar_maximum();
int scale_percent(int bar);
std::optional<int> scale_bar_for_percent(long long percent);

// The state record and the controls as start-up leaves them.
void startup(SightState& state, ControlView& controls);

} // namespace stelovir::web
