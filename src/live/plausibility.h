#pragma once

#include "live/telemetry.h"

namespace stelovir::live {

// Whether every number of a reading is finite and within what an aircraft
// can do (heights from -1 km to 100 km, speeds below 2 km/s, latitudes and
// longitudes on the globe); a reading that is not is refused as bad_value.
Reading checked_plausible(Telemetry telemetry);

} // namespace stelovir::live
