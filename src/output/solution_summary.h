#pragma once

#include "sight/release_solution.h"
#include "sight/sight_state.h"

#include <QString>

namespace stelovir {

// The solution for the inputs of a picture, in the interface's language, for
// the picture's tooltip: fall time, ground range, lead angle and aim offset.
QString solution_summary(const SightState& drawn);
// The same for a solution already found.
QString solution_summary(const ReleaseSolution& solved);

// The error band for the state's errors, in the interface's language, one
// line per mark: its shifted inputs and where it sits, or that it has no
// solution and is left out of the picture.
QString band_summary(const SightState& drawn);

} // namespace stelovir
