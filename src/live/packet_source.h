#pragma once

#include "live/flight_quantities.h"
#include "live/source.h"
#include "live/udp_receiver.h"

#include <functional>
#include <optional>
#include <span>

namespace stelovir::live {

// The packet formats read.
enum class PacketFormat { flightgear, flightgear_native, xplane };

// The reading of one datagram of a format.
Reading read_packet(PacketFormat format, std::span<const std::byte> datagram);

// The checks a datagram passes before its sample is handed out: its reading,
// its order, its sender. Kept apart from the socket so that recorded
// datagrams go through the very same steps.
class PacketChecks {
public:
    explicit PacketChecks(PacketFormat format)
        : format_(format) {}

    // The sample of a datagram that arrived at a time (seconds on a steady
    // clock) from a sender; nothing when it is dropped, counted in counters.
    std::optional<FlightSample> take(std::span<const std::byte> datagram, std::size_t length,
                                     double arrival_s, const sockaddr_storage& sender,
                                     Counters& counters);

    // The sender samples are taken from: the first whose datagram was valid.
    const std::optional<sockaddr_storage>& sender() const { return sender_; }

private:
    PacketFormat format_;
    FlightQuantities quantities_;
    std::optional<double> last_time_s_;
    std::optional<double> first_arrival_s_;
    std::optional<sockaddr_storage> sender_;
};

// A simulator's telemetry over UDP.
class PacketSource final : public Source {
public:
    PacketSource(PacketFormat format, UdpReceiver receiver, std::string name);

    int descriptor() const override { return receiver_.descriptor(); }
    std::vector<Update> poll() override;
    std::string name() const override { return name_; }

    // Where it listens.
    Endpoint listening() const { return receiver_.bound(); }

private:
    UdpReceiver receiver_;
    PacketChecks checks_;
    std::string name_;
};

} // namespace stelovir::live
