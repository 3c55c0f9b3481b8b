#pragma once

#include "cli/card_layout.h"
#include "cli/picture_inputs.h"
#include "cli/value_grid.h"

namespace stelovir {

// Nine heights 50 m apart around the picture's own, which is always one of
// them, all within the height box's range: the card's table when no grid of
// heights is given.
ValueGrid heights_around(double height);

// What the card of the inputs says: the inputs, the solution as the
// window's readout tells it (with the error band's marks when it is on), and
// the solution for each of the heights, the picture's own in bold.
CardContent card_content(const PictureInputs& inputs, const ValueGrid& heights);

} // namespace stelovir
