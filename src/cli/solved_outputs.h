#pragma once

#include "cli/picture_inputs.h"
#include "cli/solution_rows.h"
#include "cli/units.h"

#include <array>
#include <optional>
#include <string>

namespace stelovir {

// The solution of one set of inputs, with its error band's marks when the
// band is on, as solve writes it.
struct Solved {
    int scale_percent = 0;
    SolutionRow nominal;
    std::optional<std::array<double, 3>> errors; // the errors' box numbers, with --errors
    SolutionRow plus;
    SolutionRow minus;
};

Solved solved(const PictureInputs& inputs);

// The members of the JSON object of a solution, without its braces.
void append_solved_json(std::string& out, const Solved& solved, const OutputUnits& units);

// The CSV lines of a solution: "nominal,...", then "plus,..." and
// "minus,..." with the band, each after prefix and ending in a line end.
void append_solved_csv(std::string& out, const Solved& solved, const OutputUnits& units,
                       const std::string& prefix);

// The readout of a solution's inputs, as the text format writes it.
QString solved_text(const PictureInputs& inputs, const OutputUnits& units);

} // namespace stelovir
