#pragma once

#include "app/display_probe.h"
#include "language/interface_language.h"

namespace stelovir {

// The outcome of the look for a display: 0 to go on, else the exit status
// for no display (the message is printed). The X connection it made is held
// until the toolkit has its own: call connection.close() after the
// application is made.
struct DisplayCheck {
    int status = 0;
    HeldConnection connection;
};

// Before the window's application starts: finds a display it can open on,
// or says in the interface's language what it found (no display named, a
// display that cannot be reached and why, a server that refused, a chosen
// platform whose server is missing or that is not installed) and how to go
// on, so that the toolkit never aborts. With no platform chosen, a Wayland
// session is tried first and X11 after it.
DisplayCheck check_display(Language language, int argc, char* argv[]);

} // namespace stelovir
