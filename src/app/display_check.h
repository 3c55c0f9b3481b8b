#pragma once

#include "language/interface_language.h"

namespace stelovir {

// Before the window's application starts: finds a display it can open on,
// or says in the interface's language that there is none (or that the
// platform chosen is not installed) and how to go on, so that the toolkit
// never aborts. With no platform chosen, a Wayland session is tried first
// and X11 after it. Returns 0 to go on, else the exit status for no display.
int check_display(Language language, int argc, char* argv[]);

} // namespace stelovir
