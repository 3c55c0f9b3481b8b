#pragma once

#include "inputs/sight_setup.h"
#include "vector/vector_picture.h"

#include <QImage>
#include <QString>

namespace stelovir {

// The size of the sight picture in millimetres: the window's 333 x 324
// pixels at 96 dots per inch.
QSizeF picture_size_mm();

// The picture of a setup at a resolution (96 dots per inch: the window's own
// picture) and as a vector drawing; both drawn by Sight_draw, as the window
// draws its picture. Need a running QGuiApplication.
QImage raster_picture(const SightSetup& setup, int dots_per_inch);
VectorPicture vector_sight_picture(const SightSetup& setup);

// What a picture shows, for a drawing's title: "400 м, 60 град, 440 км/ч".
QString picture_title(const SightSetup& setup);

} // namespace stelovir
