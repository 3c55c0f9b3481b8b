#pragma once

#include "cli/invocation.h"

#include <string>

namespace stelovir {

// stelovir card: writes a kneeboard card as a PDF to the -o file: the sight
// picture of the inputs' state at true size, the inputs, the solution and a
// table over release heights. Returns the exit status.
int run_card(const Invocation& invocation, const std::string& program);

} // namespace stelovir
