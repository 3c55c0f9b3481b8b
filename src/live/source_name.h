#pragma once

#include "live/csv_source.h"
#include "live/packet_source.h"
#include "live/udp_receiver.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace stelovir::live {

// A source as the user names it:
//   flightgear:PORT          FlightGear's generic protocol (stelovir.xml)
//   flightgear-native:PORT   FlightGear's --native-fdm
//   xplane:PORT              X-Plane's DATA output
//   KIND:ADDRESS:PORT        the same on another address than 127.0.0.1
//                            (an IPv6 address in brackets: [::1])
//   csv:FILE, csv:-          CSV lines from a file or standard input
struct SourceName {
    enum class Kind { packets, csv };
    Kind kind = Kind::packets;
    PacketFormat format = PacketFormat::flightgear;
    Endpoint endpoint;
    std::string path; // csv: the file, "-" for standard input
};

// Why a name is no source.
enum class SourceNameError {
    unknown_kind, // not one of the kinds above
    bad_port,     // no port, or not 0 to 65535
    bad_address,  // not an IPv4 or IPv6 address
    no_file,      // csv: with nothing after it
};

std::variant<SourceName, SourceNameError> read_source_name(std::string_view text);

// Why a source could not be opened: the step and its errno.
struct OpenFailure {
    enum class Step { bind, open_file };
    Step step = Step::bind;
    int error = 0;
};

// Opens the source: binds its socket, or opens its file (standard input for
// "-", read but not closed).
std::variant<std::unique_ptr<Source>, OpenFailure>
open_source(const SourceName& named, std::string name, FieldReader read_field);

} // namespace stelovir::live
