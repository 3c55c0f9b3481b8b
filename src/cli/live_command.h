#pragma once

#include "cli/invocation.h"

namespace stelovir {

// stelovir live SOURCE [--format text|json|csv] [--units metric|imperial]:
// one line of output per update of the source, flushed as it is written,
// until the source ends (a CSV input read through) or a signal (Ctrl+C)
// stops it.
int run_live(const Invocation& invocation);

} // namespace stelovir
