#pragma once

#include "cli/invocation.h"

namespace stelovir {

// stelovir table: prints the solution over a grid of heights, angles and
// speeds, one row each, heights outermost and speeds innermost, as CSV,
// JSON or a Markdown table. Returns the exit status.
int run_table(const Invocation& invocation);

} // namespace stelovir
