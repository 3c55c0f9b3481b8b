#pragma once

#include "live/telemetry.h"

#include <string_view>

namespace stelovir::live {

// The first field of every line of the protocol the program ships for
// FlightGear (packaging/flightgear/FGData/Protocol/stelovir.xml): the
// format's name and version.
inline constexpr std::string_view flightgear_format_tag = "stelovir-1";

// Reads one datagram of that protocol: one ASCII line of 13 numbers apart by
// commas after the tag, ending in a line end; FlightGear's units (feet,
// feet per second, knots, degrees). A true airspeed of 0 stands for none
// (FlightGear has one only for JSBSim aircraft).
Reading read_flightgear_line(std::string_view datagram);

} // namespace stelovir::live
