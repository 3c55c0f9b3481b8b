#include "live/packet_source.h"

#include "live/flightgear_generic.h"
#include "live/flightgear_native.h"
#include "live/xplane_data.h"

#include <string_view>

namespace stelovir::live {

namespace {

// Datagrams read in one poll at most, so that a flood cannot hold the caller.
constexpr int most_per_poll = 1000;

double seconds(Clock::time_point at) {
    return std::chrono::duration<double>(at.time_since_epoch()).count();
}

} // namespace

Reading read_packet(PacketFormat format, std::span<const std::byte> datagram) {
    switch (format) {
    case PacketFormat::flightgear:
        return read_flightgear_line(
            std::string_view(reinterpret_cast<const char*>(datagram.data()), datagram.size()));
    case PacketFormat::flightgear_native:
        return read_native_fdm(datagram);
    case PacketFormat::xplane:
        return read_xplane_data(datagram);
    }
    return Refusal::wrong_format;
}

std::optional<FlightSample> PacketChecks::take(std::span<const std::byte> datagram,
                                               std::size_t length, double arrival_s,
                                               const sockaddr_storage& sender, Counters& counters) {
    ++counters.received;
    if (sender_ && !same_host(*sender_, sender)) {
        ++counters.other_sender;
        return std::nullopt;
    }
    const Reading reading =
        length > datagram.size() ? Reading(Refusal::wrong_size) : read_packet(format_, datagram);
    if (const Refusal* refusal = std::get_if<Refusal>(&reading)) {
        switch (*refusal) {
        case Refusal::wrong_size:
            ++counters.wrong_size;
            break;
        case Refusal::wrong_format:
            ++counters.wrong_format;
            break;
        case Refusal::bad_value:
        case Refusal::incomplete:
            ++counters.bad_values;
            break;
        }
        return std::nullopt;
    }
    const Telemetry& telemetry = std::get<Telemetry>(reading);
    // The simulator's clock where it sends one, else the arrival, from the
    // first datagram on.
    if (!first_arrival_s_)
        first_arrival_s_ = arrival_s;
    const double time_s = telemetry.source_time_s.value_or(arrival_s - *first_arrival_s_);
    // FlightGear sends a frame twice when its output rate outruns its
    // frames; a datagram overtaken by a later one (by less than a second)
    // is old news; a clock that went further back is a simulator restarted,
    // and starts anew.
    if (last_time_s_ && time_s == *last_time_s_) {
        ++counters.repeated;
        return std::nullopt;
    }
    if (last_time_s_ && time_s < *last_time_s_ && time_s > *last_time_s_ - 1) {
        ++counters.out_of_order;
        return std::nullopt;
    }
    last_time_s_ = time_s;
    sender_ = sender;
    return quantities_.take(telemetry, time_s);
}

PacketSource::PacketSource(PacketFormat format, UdpReceiver receiver, std::string name)
    : receiver_(std::move(receiver))
    , checks_(format)
    , name_(std::move(name)) {}

std::vector<Update> PacketSource::poll() {
    std::optional<LiveSample> newest;
    for (int i = 0; i < most_per_poll; ++i) {
        const std::optional<Datagram> datagram = receiver_.receive();
        if (!datagram)
            break;
        const Clock::time_point arrived = Clock::now();
        std::optional<FlightSample> sample = checks_.take(
            datagram->bytes, datagram->length, seconds(arrived), datagram->sender, counters_);
        if (!sample)
            continue;
        count_accepted(arrived);
        if (newest)
            ++counters_.superseded;
        newest = LiveSample{.flight = *sample, .arrived = arrived, .line = 0};
    }
    if (!newest)
        return {};
    return {*newest};
}

} // namespace stelovir::live
