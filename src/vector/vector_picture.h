#pragma once

#include "surface/colour.h"
#include "vector/mark.h"
#include "vector/vector_scene.h"

#include <QSizeF>

#include <vector>

namespace stelovir {

// A picture ready to be written as a vector drawing: its size, its ground
// and the marks to paint over the ground, in order.
struct VectorPicture {
    QSizeF size_mm;
    Colour ground = colours::face;
    std::vector<Mark> marks;
};

// The scene's picture on the given ground, as the mask pen shows it.
VectorPicture vector_picture(const VectorScene& scene, Colour ground = colours::face);

// The em size of the picture's text in millimetres: 8 points.
inline constexpr double text_size_mm = 8 * 25.4 / 72;

} // namespace stelovir
