#pragma once

#include <QImage>

namespace stelovir {

// The window's pictures, each drawn from scratch as a palette picture.
QImage draw_icon();
QImage draw_banner();
QImage draw_sight_revi();
QImage draw_sight_mk3();
QImage draw_sight_mk8();
QImage draw_sight_type89();
QImage draw_arrow_up();
QImage draw_arrow_down();
QImage draw_arrow_left();
QImage draw_arrow_right();
QImage draw_centre();
QImage draw_camera();

} // namespace stelovir
