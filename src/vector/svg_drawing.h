#pragma once

#include "vector/vector_picture.h"

#include <QByteArray>
#include <QString>

namespace stelovir {

// The picture as an SVG document at its true size (its width and height in
// millimetres, one unit of its view box a millimetre), with title as its
// title: lines, circles, ellipses and arcs as such, text as text.
QByteArray svg_drawing(const VectorPicture& picture, const QString& title);

} // namespace stelovir
