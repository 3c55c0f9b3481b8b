#pragma once

#include <QImage>

#include <functional>

namespace stelovir {

// A small black glyph of a shape given as "is this point inked?", the point
// in the glyph's 1x pixels (0 to `size`). Each final pixel is sampled 16 x 16
// times and shown as black, black covering it in part (a grey on a light
// face), at two strengths, or clear, by how much of it is inked, which keeps
// the flat, hard look of a button glyph. `scale` is
// how many final pixels a 1x pixel becomes.
QImage inked_glyph(int size, double scale, const std::function<bool(double, double)>& inked);

} // namespace stelovir
