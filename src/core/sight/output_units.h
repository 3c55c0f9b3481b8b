#pragma once

#include "surface/translatable.h"

namespace stelovir {

// The units solve, table and card write lengths and speeds in: metres and
// km/h, or feet and knots. The picture and its bitmap stay metric.
enum class UnitSystem { metric, imperial };

// A length in metres and a speed in km/h in the system's units. Feet and
// knots are the correctly rounded quotients by the exact factors (a foot is
// 0.3048 m, a knot 1.852 km/h), so that 15.24 m is 50 ft, not a hair less.
double length_in(UnitSystem system, double metres);
double speed_in(UnitSystem system, double kmh);

// The units' names as written, marked for translation in the context
// "readout": "м" or "фт", "км/ч" or "уз".
const char* length_unit(UnitSystem system);
const char* speed_unit(UnitSystem system);

} // namespace stelovir
