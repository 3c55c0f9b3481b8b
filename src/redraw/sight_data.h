#pragma once

#include "sight/control_view.h"
#include "surface/surface.h"

namespace stelovir {

// The four-line data caption at the top-left corner, from the input texts.
void sight_data(const ControlView& controls, Surface& bomb_sight);

} // namespace stelovir
