#pragma once

#include "live/telemetry.h"

#include <cstddef>
#include <span>

namespace stelovir::live {

// FlightGear's --native-fdm packet (FGNetFDM) of version 24: 408 bytes in
// network byte order.
inline constexpr std::size_t native_fdm_size = 408;
inline constexpr unsigned native_fdm_version = 24;

// Reads one such packet: its height above ground, position, velocity over
// the ground and climb rate. It has no true airspeed (only the calibrated
// one) and no clock finer than a second.
Reading read_native_fdm(std::span<const std::byte> packet);

} // namespace stelovir::live
