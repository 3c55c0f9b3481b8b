#pragma once

// The rule of each of the form's number boxes, and what their handlers do
// with a text or a scroll bar position; the form model (form_model.h) runs
// them. The boxes are the fields of input_fields.h.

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
    // Decimals a measured value is shown with while the form is live: what
    // the box's width holds.
    int live_decimals = 0;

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

// What the Change handler of a number box does with the text it holds now:
// the member to store; for an accepted number, where its scroll bar goes, or
// a redraw for a box without one; for a rejected one, the message, the text
// put back and, for the dive angle, the member stored once more and a redraw.
struct TextChange {
    double member = 0;
    std::optional<int> bar;
    const char* message = nullptr; // nullptr: the number is accepted
    std::optional<std::string> put_back;
    std::optional<double> member_after_put_back;
    bool redraw = false;
};
TextChange text_changed(const NumberField& field, std::string_view text);

// What the Change handler of a number box's scroll bar does at a position:
// the member to store (for the dive angle the position in degrees, for the
// moment), the text for the box, and whether the member is then read back
// from the box, which turns degrees into radians. It then redraws.
struct BarChange {
    double member = 0;
    std::string text;
    bool reread = false;
};
BarChange bar_changed(const NumberField& field, int position);

} // namespace stelovir
