#pragma once

#include <string>
#include <string_view>

namespace stelovir::testing {

// Checks the live sight's packet readers and checks on one arbitrary input,
// whose datagrams come from anyone on the network: the first byte picks the
// format, the rest is cut into datagrams at each "|" and fed in, a twentieth
// of a second apart. Every sample handed out holds finite values within what
// an aircraft does, its solution does not fail, and every datagram is either
// taken or counted. Returns the first broken property, or an empty string.
std::string check_live_packets(std::string_view input);

} // namespace stelovir::testing
