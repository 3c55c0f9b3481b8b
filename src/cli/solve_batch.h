#pragma once

#include "cli/invocation.h"
#include "cli/output_format.h"
#include "cli/units.h"

namespace stelovir {

// The input options a batch file's header may name, without their dashes.
bool is_batch_column(std::string_view name);

// Solves every row of the CSV file --batch names ("-": standard input), its
// header naming the inputs, and writes one result per row as it goes. A row
// whose value a box rejects is told with its line number and the box's
// message (in a field of its own in csv and json, on standard error for
// text); the other rows are still solved. Returns exit_usage when any row
// was rejected. input_open tells whether standard input was open when the
// program started (a descriptor opened since may have taken its number).
int run_solve_batch(const Invocation& invocation, OutputFormat format, const OutputUnits& units,
                    bool input_open);

} // namespace stelovir
