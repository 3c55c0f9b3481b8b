#pragma once

#include "sight/sight_state.h"

#include <QLocale>
#include <QString>

namespace stelovir {

// The solution for the inputs of a picture, in Russian, for the picture's
// tooltip: fall time, ground range, lead angle and aim offset.
QString solution_summary(const SightState& drawn);

} // namespace stelovir
