#pragma once

#include "sight/control_view.h"
#include "sight/sight_state.h"
#include "surface/surface.h"

namespace stelovir {

// Draws the whole sight picture from the state: clears the surface, solves,
// draws the chosen reticle, the aim mark, the target marker and the error band
// when their boxes are ticked, and the data caption last. R sets the size of
// the aim mark; every caller passes sight_scale.
void Sight_draw(SightState& state, const ControlView& controls, Surface& bomb_sight, double R);

// The aim mark: a bar of length R/2 with a fork at each end, sight_offset
// below the reticle centre.
void aim_mark(const SightState& state, Surface& bomb_sight, double R);

// The four-line data caption at the top-left corner, from the input texts.
void sight_data(const ControlView& controls, Surface& bomb_sight);

} // namespace stelovir
