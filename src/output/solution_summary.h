#pragma once

#include "sight/output_units.h"
#include "sight/release_solution.h"
#include "sight/sight_state.h"

#include <QString>
#include <QStringList>

// The solution's readout in the interface's language and number style: the
// core writes it (sight/solution_readout.h), this side gives it the
// translation.
namespace stelovir {

// The picture's tooltip: fall time, ground range, lead angle and sight
// offset, one line each, in metres.
QString solution_summary(const ReleaseSolution& solved);

// What solve and the card print for the inputs of a picture: the same lines
// with the lead angle in NATO mils too, in the units.
QStringList solution_readout(const SightState& drawn, UnitSystem units);

// The error band for the state's errors, one line per mark: its shifted
// inputs and where it sits, or that it has no solution and is left out of
// the picture.
QStringList band_readout(const SightState& drawn, UnitSystem units);

// A unit's name (length_unit, speed_unit) in the interface's language.
QString shown_unit(const char* written);

} // namespace stelovir
