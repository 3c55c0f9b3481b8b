#pragma once

#include <string>
#include <string_view>

namespace stelovir {

// How a box's number becomes its member of the state record.
enum class MemberUnit {
    as_typed,           // the number itself
    degrees_to_radians, // degrees typed, radians stored, with the single-precision pi
    single_precision,   // the number rounded to single precision
};

// The rule of one of the window's number boxes: what its number means, which
// numbers it accepts, the message a rejected one shows and the text put back
// after it, and the range of the scroll bar kept in step with it, if any.
struct NumberField {
    const char* box; // the control's name, "Text1"
    MemberUnit unit;
    double low;        // lowest number accepted, in the text's unit
    bool low_included; // whether low itself is accepted
    double high;       // the first number above the range, never accepted
    // As written, in Russian; shown translated in the context "inputs".
    const char* message;
    int put_back;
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

// What a box holds after a text is pasted whole into it.
struct PastedNumber {
    bool accepted = false;
    double member = 0; // the member's value afterwards
    std::string text;  // the box's text afterwards
};

// Pastes text whole into the box while its scroll bar stands at bar (ignored
// for a box without one), as the window's handlers take it: the leading
// number is read and tested; an accepted number moves the bar to its
// position, and a bar that moves writes its position back into the box,
// where it is tested in turn, so that the box and the member hold that whole
// number. A number whose position is where the bar already stands stays as
// pasted. A rejected number leaves the box as it is put back after the
// message; accepted is then false.
PastedNumber paste_number(const NumberField& field, std::string_view text, int bar);

} // namespace stelovir
