#pragma once

#include "vector/vector_picture.h"

#include <QByteArray>
#include <QString>

namespace stelovir {

// The resolution of the PDF pages written: their coordinates are dots of
// this size.
inline constexpr int pdf_dots_per_inch = 1200;

// The picture as a one-page PDF document at its true size, with title as
// the document's title. The page is the picture's size rounded up to whole
// points, as PDF pages are made here, and takes the picture's ground where
// the picture does not reach. Empty when the document cannot be made.
QByteArray pdf_drawing(const VectorPicture& picture, const QString& title);

} // namespace stelovir
