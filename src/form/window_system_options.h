#pragma once

namespace stelovir {

// Settings for the window system that the application object reads when it
// is made, so call this first. On X11 the window's pixels go to the server
// through the connection rather than through shared memory: with shared
// memory every repaint first waits for a round trip to the server, to be sure
// it has read the last picture, and that wait costs more than sending the few
// pixels a step of a value changes; a whole window costs about the same
// either way. A value the user has set is left as it is.
void set_window_system_options();

} // namespace stelovir
