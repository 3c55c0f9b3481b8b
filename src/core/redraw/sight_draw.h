#pragma once

#include "redraw/caption_words.h"
#include "sight/control_view.h"
#include "sight/release_solution.h"
#include "sight/sight_state.h"
#include "surface/surface.h"

namespace stelovir {

// Draws the whole sight picture from the state: clears the surface, solves,
// draws the chosen reticle, the aim mark, the target marker and the error band
// when their boxes are ticked, and the data caption last. R sets the size of
// the aim mark; every caller passes sight_scale. The caption is printed
// with words, Russian unless the interface speaks another language. Returns
// the solution the aim mark is drawn for (the error band leaves its own in
// the state).
ReleaseSolution Sight_draw(SightState& state, const ControlView& controls, Surface& bomb_sight,
                           double R, const CaptionWords& words = caption_words());

} // namespace stelovir
