#pragma once

#include <QPainter>
#include <QPointF>

#include <string_view>

namespace stelovir {

// Letters drawn as pen strokes from a small built-in table, so the pictures
// do not depend on the fonts installed where they are made. The painter's pen
// is used as it is. A '^' raises the next letter as a small superscript.
// `baseline` is the left end of the base line, `height` the capital height in
// pixels, `slant` the forward lean (x shift per unit of height). Returns the
// x just past the last letter.
double draw_pen_text(QPainter& painter, QPointF baseline, double height, std::u32string_view text,
                     double slant = 0.0);

} // namespace stelovir
