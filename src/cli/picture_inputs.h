#pragma once

#include "cli/invocation.h"
#include "cli/units.h"
#include "inputs/sight_setup.h"

#include <QString>

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace stelovir {

// The inputs of a picture as the options give them, read the window's way.
struct PictureInputs {
    SightSetup setup;
    int scale_percent = 0;
    // The numbers in the three error boxes; zero without --errors.
    std::array<double, 3> error_numbers{};
    // Values the window takes otherwise than they are written.
    std::vector<QString> notes;
};

// Which input options carry grids, read by the command itself.
enum class GridUse {
    none,        // none: every input is one value
    card_height, // card: a --height written as a grid is the table's
    table,       // table: --height, --angle and --speed may each be a grid; one
                 // value is read as for solve
};

// Reads every input option but the grids: each value is checked, and set
// from start-up, as its control takes it (see set_up). A length or a speed
// may carry its unit (1500ft, 240kt); it is turned into the box's unit
// first. A value its box rejects gives the window's message; a malformed one
// a message of its own.
std::variant<PictureInputs, QString> read_picture_inputs(const Invocation& invocation,
                                                         GridUse grids);

// Reads the inputs as read_picture_inputs does and tells, on standard error,
// why they are refused or how the window takes a value otherwise than it is
// written; nothing when they are refused.
std::optional<PictureInputs> take_picture_inputs(const Invocation& invocation, GridUse grids);

// The number a box shows for its text, as the caption reads it.
double box_number(const std::string& text);

// A value shown in a message as written: «1500»; with a unit, also what it
// is in the box's unit: «1500ft» (457,2 м).
QString shown_as_written(const std::string& written);
QString shown_with_unit(const std::string& written, double box_value, Quantity quantity);

} // namespace stelovir
