#pragma once

#include "cli/invocation.h"

namespace stelovir {

// stelovir solve: prints the solution for the inputs' state, and with
// --errors the error band's two marks, as text (the window's readout), JSON
// or CSV. Returns the exit status.
int run_solve(const Invocation& invocation);

} // namespace stelovir
