#pragma once

#include "live/telemetry.h"

#include <cstddef>
#include <span>

namespace stelovir::live {

// X-Plane's "DATA" output, as X-Plane documents it: the four letters DATA,
// one byte for X-Plane's own use, then one 36-byte record per row ticked
// for the network on its Data Output screen: the row's index (a 32-bit
// integer) and its eight values (32-bit floats, -999 where a column is
// unused), least significant byte first. The sight reads the rows
inline constexpr int xplane_speeds = 3;    // Vind, Vtrue ktas, Vtrue ktgs, ...
inline constexpr int xplane_mach_vvi = 4;  // Mach, -, VVI fpm, ...
inline constexpr int xplane_paths = 18;    // alpha, beta, hpath, vpath, ...
inline constexpr int xplane_position = 20; // lat, lon, alt ftmsl, alt ftagl, ...
inline constexpr int xplane_local = 21;    // x, y, z, vX, vY, vZ (m, m/s; east, up, south)
// of which it needs 20 and 21 (and takes the true airspeed from 3 when it
// is there); 4 and 18 are checked against the positions when ticked.

// Reads one such datagram.
Reading read_xplane_data(std::span<const std::byte> datagram);

} // namespace stelovir::live
