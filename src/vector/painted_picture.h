#pragma once

#include "vector/vector_picture.h"

#include <QPainter>
#include <QPointF>

namespace stelovir {

// Paints the picture at true size with its top-left corner at top_left (mm)
// on a painter whose device has the given resolution, its coordinates in
// device dots: the ground, then every mark, clipped to the picture. Lines
// keep the width of one pixel of the window's picture; text is set in the
// picture's font at its size in points, so that it stays text on a PDF page.
void paint_picture(QPainter& painter, const VectorPicture& picture, QPointF top_left,
                   double dots_per_inch);

} // namespace stelovir
