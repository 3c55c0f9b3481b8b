#pragma once

#include "cli/invocation.h"

#include <string>

namespace stelovir {

// stelovir render: writes the picture of the inputs' state to the -o file,
// in the format its name ends with (.bmp, .png, .svg, .pdf). Returns the
// exit status.
int run_render(const Invocation& invocation, const std::string& program);

} // namespace stelovir
