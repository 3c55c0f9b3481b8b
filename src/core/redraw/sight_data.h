#pragma once

#include "redraw/caption_words.h"
#include "sight/control_view.h"
#include "surface/surface.h"

namespace stelovir {

// The four-line data caption at the top-left corner, from the input texts:
// release height, dive angle, aircraft speed and target speed, each between
// its words.
void sight_data(const ControlView& controls, Surface& bomb_sight,
                const CaptionWords& words = caption_words());

} // namespace stelovir
