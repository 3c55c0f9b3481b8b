#pragma once

#include "cli/units.h"
#include "sight/sight_state.h"

#include <QString>
#include <QStringList>

namespace stelovir {

// The solution for the inputs of a picture, as the window's readout tells
// it, in the interface's number style and the output's units, one line
// each: fall time, ground range, lead angle (in degrees and NATO mils) and
// sight offset.
QStringList solution_readout(const SightState& drawn, const OutputUnits& units);

// The error band for the state's errors, one line per mark: its shifted
// inputs and where it sits, or that it has no solution and is left out of
// the picture.
QStringList band_readout(const SightState& drawn, const OutputUnits& units);

} // namespace stelovir
