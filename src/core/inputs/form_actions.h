#pragma once

#include "inputs/form_controls.h"

#include <string>
#include <variant>

namespace stelovir {

// What a user does to the form. Each action is one event of the window.

// One edit of a box, typed or pasted: the box holds text now. Its handler
// runs even when the text is the one it held.
struct TextEdited {
    Box box;
    std::string text;
};

// A scroll bar moved by the user; a value past its ends stops there, and one
// where it stands already changes nothing.
struct BarMoved {
    Bar bar;
    int value;
};

// A check box ticked or cleared by the user; the state it has already
// changes nothing.
struct BoxTicked {
    Check check;
    bool ticked;
};

// An entry picked from a list: name is the entry's name as written, or any
// text the list's text part then holds.
struct EntryPicked {
    List list;
    std::string name;
};

// Text typed into a list's text part: no handler runs, but the drawing reads
// the list's text.
struct ListTextTyped {
    List list;
    std::string text;
};

// A command button clicked.
struct ButtonClicked {
    Button button;
};

// The reticle centre put at a place at once, as a link or a command names
// it; the picture is redrawn.
struct CentrePlaced {
    int x;
    int y;
};

// Live mode begun: the values for the three main boxes come from outside
// (a simulator, a replay) now, and the boxes and their bars take no user's
// edit until it ends.
struct LiveBegun {};

// Values measured outside the form, one update of a live feed: the height
// above ground (m), the dive angle (degrees) and the speed (km/h). Each box
// shows its value and its bar follows, without their handlers; a value
// within its box's range becomes its member exactly as measured. Begins
// live mode if it has not begun.
struct LiveValues {
    double height_m;
    double angle_deg;
    double speed_kmh;
};

// Live mode ended: each main box is left with the last value it accepted,
// as if a user had typed it, and the boxes' rules apply again.
struct LiveEnded {};

using FormAction = std::variant<TextEdited, BarMoved, BoxTicked, EntryPicked, ListTextTyped,
                                ButtonClicked, CentrePlaced, LiveBegun, LiveValues, LiveEnded>;

} // namespace stelovir
