#pragma once

namespace stelovir::live {

// The units simulators send, in SI units.
inline constexpr double foot_m = 0.3048;
inline constexpr double knot_mps = 1852.0 / 3600.0;
inline constexpr double mps_per_kmh = 1 / 3.6;

} // namespace stelovir::live
