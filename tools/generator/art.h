#pragma once

#include <QByteArray>
#include <QImage>

namespace stelovir {

// The window's pictures, each drawn from scratch as a palette picture.
// `scale` is how many final pixels a pixel of the picture's 1x size becomes:
// 1 for the window at a device pixel ratio of 1, 2 for the high-density
// rendition; the icon is drawn at other sizes too (16 px is 0.5).
QImage draw_icon(double scale);
QImage draw_banner(double scale);
QImage draw_sight_revi(double scale);
QImage draw_sight_mk3(double scale);
QImage draw_sight_mk8(double scale);
QImage draw_sight_type89(double scale);
QImage draw_arrow_up(double scale);
QImage draw_arrow_down(double scale);
QImage draw_arrow_left(double scale);
QImage draw_arrow_right(double scale);
QImage draw_centre(double scale);
QImage draw_camera(double scale);

// The icon as scalable vector graphics: the same shape and colours.
QByteArray icon_svg();

} // namespace stelovir
