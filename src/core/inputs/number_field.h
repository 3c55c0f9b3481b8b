#pragma once

// The rules of the window's inputs, in plain C++ for every face of the
// program: each handler's function below takes what the control now shows
// and returns what the handler does, as steps to apply in order. Where a
// step sets a control to a value other than the one it shows, the caller
// runs that control's handler at once, inside the step, before the next one,
// as the window's controls do (setting a text raises its Change handler);
// a step that leaves a control as it was raises nothing. The boxes are the
// fields of input_fields.h; the check boxes, lists and centre buttons are in
// option_controls.h and centre_moves.h.

#include "sight/sight_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace stelovir {

// How a box's number becomes its member of the state record.
enum class MemberUnit {
    as_typed,           // the number itself
    degrees_to_radians, // degrees typed, radians stored, with the single-precision pi
    single_precision,   // the number rounded to single precision
};

// The member of the state record a number box sets.
enum class BoxMember { drop_height, dive_angle, plane_speed, err_height, err_angle, err_speed };

// The rule of one of the window's number boxes: what its number means, which
// numbers it accepts, the message a rejected one shows and the text put back
// after it, and the range of the scroll bar kept in step with it, if any.
struct NumberField {
    const char* box; // the control's name, "Text1"
    BoxMember sets;
    MemberUnit unit;
    double low;        // lowest number accepted, in the text's unit
    bool low_included; // whether low itself is accepted
    double high;       // the first number above the range, never accepted
    // As written, in Russian; shown translated in the context "inputs".
    const char* message;
    int put_back;
    // After its text is put back the handler sets the member to the put-back
    // value once more and redraws, though the put-back text has done both.
    bool restores_after_put_back = false;
    int bar_minimum = 0; // both 0: the box has no scroll bar
    int bar_maximum = 0;

    bool has_bar() const { return bar_minimum != 0 || bar_maximum != 0; }

    // The member's value for a number read from the box.
    double member(double number) const;
    // The window's range test, made on the member's value as the box stores it.
    bool accepts(double member_value) const;
    // Where the scroll bar goes for an accepted number: the nearest whole
    // number, halves to even; a number that passes its test but rounds past
    // an end of the bar takes that end.
    int bar_position(double number) const;
};

// The member's value for a box's whole text: its leading number, read as
// every typed number is read, in the member's unit.
double member_of_text(const NumberField& field, std::string_view text);

// The member of state that field sets, as a double; and storing one in it
// (the speed error is kept in single precision).
double member_in(const SightState& state, const NumberField& field);
void store_member(SightState& state, const NumberField& field, double value);

// What the Change handler of a number box does, given the text the box holds
// now. A caller applies the steps in this order, each only when present:
//   1. store member (store_member);
//   2. set the scroll bar to bar; a bar that moves raises its own Change
//      handler (bar_changed) inside this step, and one already there nothing;
//   3. show message (as written, in Russian; context "inputs") in a modal
//      error box titled "Ошибка ввода данных", waiting until it is closed;
//   4. put put_back into the box; the new text raises this handler again, on
//      the put-back text, inside this step;
//   5. store member_after_put_back;
//   6. redraw the picture when redraw is set.
// An accepted number fills steps 1 and 2 for a box with a scroll bar (the
// bar's handler redraws), steps 1 and 6 for one without; a rejected one fills
// steps 1, 3 and 4, and for the dive angle also 5 and 6.
struct TextChange {
    double member = 0;
    std::optional<int> bar;
    const char* message = nullptr; // nullptr: the number is accepted
    std::optional<std::string> put_back;
    std::optional<double> member_after_put_back;
    bool redraw = false;
};
TextChange text_changed(const NumberField& field, std::string_view text);

// What the Change handler of a number box's scroll bar does, given the bar's
// new position. A caller applies, in this order:
//   1. store member (for the dive angle the position in degrees, for the
//      moment);
//   2. put text into the box; a text that differs from the box's raises the
//      box's Change handler (text_changed) inside this step;
//   3. when reread is set, store member_of_text of the box's text as it now
//      stands, which turns the degrees into radians;
//   4. redraw the picture.
struct BarChange {
    double member = 0;
    std::string text;
    bool reread = false;
};
BarChange bar_changed(const NumberField& field, int position);

// A number box and its scroll bar as they stand.
struct NumberBox {
    std::string text;
    int bar = 0; // ignored for a box without a scroll bar
    double member = 0;
};

// The box as start-up leaves it: its put-back text, its bar there too.
NumberBox startup_box(const NumberField& field);

// What a user's change to a box or its bar comes to once the handlers above
// have run as the window runs them, every change they make to the box or its
// bar raising the other's handler at once (a text or a position it already
// has raises nothing).
struct BoxOutcome {
    NumberBox box;                 // the box, its bar and its member afterwards
    const char* message = nullptr; // the last message shown, if any was
    int messages = 0;              // how many were shown
    int redraws = 0;               // how many redraws ran
};

// A text pasted whole into the box (or typed, one edit): the box's handler
// runs even when the text is the one it held.
BoxOutcome paste_into(const NumberField& field, const NumberBox& before, std::string_view text);

// The box's scroll bar moved by the user to position, inside the bar's
// range; a position where the bar stands already, or a box without a scroll
// bar, changes nothing.
BoxOutcome scroll_bar_to(const NumberField& field, const NumberBox& before, int position);

} // namespace stelovir
