#pragma once

#include "cli/invocation.h"
#include "live/source.h"

#include <memory>
#include <string>
#include <variant>

namespace stelovir {

// stelovir live SOURCE [--format text|json|csv] [--units metric|imperial]:
// one line of output per update of the source, flushed as it is written,
// until the source ends (a CSV input read through) or a signal (Ctrl+C)
// stops it.
int run_live(const Invocation& invocation);

// The source named as written ("flightgear:5500", "csv:dive.csv"), opened:
// a packet source says on standard error where it listens. A name that is
// no source, or one that cannot be opened, is told there and gives the
// exit status instead.
std::variant<std::unique_ptr<live::Source>, int> open_live_source(const std::string& written);

} // namespace stelovir
