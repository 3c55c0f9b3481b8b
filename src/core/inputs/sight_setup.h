#pragma once

#include "inputs/number_field.h"
#include "sight/control_view.h"
#include "sight/sight_state.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace stelovir {

// What a picture is drawn from: the state record and what the drawing
// routines read from the controls.
struct SightSetup {
    SightState state;
    ControlView controls;
};

// Inputs set one by one from start-up; an absent one keeps its start-up
// value. Numbers are texts, read as their boxes read them.
struct InputTexts {
    std::optional<std::string> drop_height;  // pasted into Text1
    std::optional<std::string> dive_angle;   // Text2
    std::optional<std::string> plane_speed;  // Text3
    std::optional<std::string> target_speed; // Text7
    // Text4, Text5 and Text6, after the error band (Check1) is ticked.
    std::optional<std::array<std::string, 3>> errors;
    std::optional<int> scale_bar;       // the scale bar's position, 1 to 40
    std::optional<std::string> reticle; // an entry of the reticle list
    std::optional<std::string> target;  // an entry of the target list, marker (Check2) ticked
    std::optional<std::pair<int, int>> center; // the reticle centre, mm
};

// A number its box rejects, and the text that was given for it.
struct InputRejection {
    const NumberField* field = nullptr;
    std::string text;
};

// The setup the form reaches from start-up when a user sets each given input
// in turn: the scale bar moved, each number pasted whole into its box (the
// box's rules apply, its scroll bar rounding to a whole number as it does),
// the marker ticked and its target picked, the band ticked and its errors
// pasted, the centre placed, the reticle picked. Each input has controls of
// its own, so the order does not change the result. The first input its box
// rejects is returned instead.
std::variant<SightSetup, InputRejection> set_up(const InputTexts& inputs);

} // namespace stelovir
