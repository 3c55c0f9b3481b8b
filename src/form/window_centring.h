#pragma once

class QWidget;

namespace stelovir {

// Places a top-level window in the middle of the screen it opens on, its
// frame included. Until the window is shown the frame is unknown, and the
// window alone is centred; once a window manager has framed it and reports
// the frame's extents, the window is moved once so that the frame is
// centred. Without a window manager nothing moves.
// Never puts the frame's top left corner off the screen's usable area.
void centre_on_its_screen(QWidget& window);

} // namespace stelovir
