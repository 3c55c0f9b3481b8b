#pragma once

#include "cli/invocation.h"

namespace stelovir {

// stelovir solve: prints the solution for the inputs' state, and with
// --errors the error band's two marks, as text (the window's readout), JSON
// or CSV; with --batch, for every row of a CSV file (see run_solve_batch,
// which input_open is for). Returns the exit status.
int run_solve(const Invocation& invocation, bool input_open);

} // namespace stelovir
