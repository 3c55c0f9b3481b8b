#pragma once

#include "cli/units.h"
#include "language/number_style.h"
#include "sight/release_solution.h"

#include <optional>
#include <string>

namespace stelovir {

// One set of inputs with its solution, the inputs in their boxes' units.
struct SolutionRow {
    double height_m = 0;
    double angle_deg = 0;
    double speed_kmh = 0;
    std::optional<ReleaseSolution> solution; // none for a band mark left out
};

// The keys of a row's numbers in the output's units, as CSV headers and JSON
// names use them: "height_m,angle_deg,speed_kmh,fall_time_s,ground_range_m,
// lead_angle_deg,lead_angle_mil,sight_offset_mm".
std::string row_keys(const OutputUnits& units);

// A number in full: the shortest digits that read back as the same double;
// nothing (an empty CSV field, a JSON null) for one that is not finite.
void append_number(std::string& out, double value, const char* missing);

// A row as CSV fields and as the members of a JSON object, in the units.
void append_csv_fields(std::string& out, const SolutionRow& row, const OutputUnits& units);
void append_json_members(std::string& out, const SolutionRow& row, const OutputUnits& units);

// A row for reading, in the style and the units: the inputs as short as
// they read, the solution to the decimals the window's readout shows.
void append_readable_fields(std::string& out, const SolutionRow& row, const char* separator,
                            const NumberStyle& style, const OutputUnits& units);

// The sight offset alone, to the readout's decimals, "—" for none.
std::string readable_offset(const std::optional<ReleaseSolution>& solution,
                            const NumberStyle& style);

} // namespace stelovir
