#pragma once

#include "surface/colour.h"
#include "vector/mark.h"

#include <vector>

namespace stelovir {

// The marks to paint, one over another in the ordinary way, for the look the
// mask pen gives a picture on the raster surface, where every pixel becomes
// the AND of the colours drawn on it and the ground. The routines draw with
// colours whose channels are 0 or 255 (black, red, bright green, blue), so
// black stays black whatever crosses it and two different colours make black
// where they cross. Hence: the coloured marks first, in their order, each in
// its colour ANDed with the ground; then, where two coloured marks of
// different colours overlap, that area in the AND of both; then every black
// mark, text included. A mark drawn again the same way changes nothing and is
// painted once.
std::vector<Mark> under_mask_pen(const std::vector<Mark>& drawn, Colour ground);

} // namespace stelovir
