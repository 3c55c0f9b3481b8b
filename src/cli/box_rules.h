#pragma once

#include <string_view>

namespace stelovir {

struct NumberField;

// The boxes with scroll bars, which a grid of values fills in table and card.
enum class GridBox { height, angle, speed };

// The box an input option fills: "height", "angle", "speed".
GridBox grid_box_of(std::string_view key);

// A number pasted whole into its box on a fresh window, as the command line
// takes each value of a grid: whether the box keeps it, the number the box
// then holds (its scroll bar rounds it) and the member of the state record it
// stores; else the rule that refuses it, for its message.
struct PastedNumber {
    bool accepted = false;
    double number = 0;
    double member = 0;
    const NumberField* refused_by = nullptr;
};

// The command line's one way into what a box keeps of a number, besides the
// setup of all inputs: through set_up, the rule solve gives the same number.
PastedNumber paste_into_box(GridBox box, double number);

} // namespace stelovir
