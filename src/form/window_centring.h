#pragma once

class QWidget;

namespace stelovir {

// Places a top-level window in the middle of the screen it opens on, its
// frame included, from the moment it first shows. On X11, as the window is
// about to show, the window manager is asked for the frame it will put round
// it (the extended window manager hints' frame extents request), and the
// frame is centred before the window is mapped; the wait for the answer is
// short and made only when a window manager that answers such requests
// runs. Where no answer comes, the window alone is centred, and moved once
// when the window manager frames it and reports the frame. Without a window
// manager, and where the compositor places windows (Wayland), nothing moves.
// Never puts the frame's top left corner off the screen's usable area.
void centre_on_its_screen(QWidget& window);

} // namespace stelovir
