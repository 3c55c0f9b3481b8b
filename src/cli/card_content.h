#pragma once

#include "cli/card_layout.h"
#include "cli/picture_inputs.h"
#include "cli/table_rows.h"
#include "cli/units.h"
#include "cli/value_grid.h"

namespace stelovir {

// Heights 50 m apart around the picture's own, which is always one of them,
// all within the height box's range: the card's table when no grid of
// heights is given, nine of them on A5 and more on a larger page.
ValueGrid heights_around(int height, int rows = 9);

// How many heights a card's own table has on a page.
int default_card_rows(QSizeF page_mm);

// What the card of the inputs says: the inputs, the solution as the
// window's readout tells it (with the error band's marks when it is on), and
// the solution for each of the heights as the height box takes it, the
// picture's own in bold. Every number in the number style, with its unit.
CardContent card_content(const PictureInputs& inputs, TableAxis& heights,
                         const OutputUnits& units = output_units(UnitSystem::metric));

} // namespace stelovir
