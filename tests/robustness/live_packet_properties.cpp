#include "live_packet_properties.h"

#include "live/live_solution.h"
#include "live/packet_source.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace stelovir::testing {

std::string check_live_packets(std::string_view input) {
    using namespace stelovir::live;
    if (input.empty())
        return {};
    const auto format = static_cast<PacketFormat>(static_cast<unsigned char>(input[0]) % 3);
    PacketChecks checks(format);
    Counters counters;
    const sockaddr_storage sender{};
    const std::string_view rest = input.substr(1);
    double arrival = 0;
    std::uint64_t taken = 0;
    for (std::size_t start = 0; start <= rest.size();) {
        const std::size_t end = std::min(rest.find('|', start), rest.size());
        const std::string_view part = rest.substr(start, end - start);
        arrival += 0.05;
        const std::optional<FlightSample> sample =
            checks.take({reinterpret_cast<const std::byte*>(part.data()), part.size()}, part.size(),
                        arrival, sender, counters);
        if (sample) {
            ++taken;
            const FlightValues& v = sample->values;
            if (!std::isfinite(v.height_m) || !std::isfinite(v.angle_deg) ||
                !std::isfinite(v.speed_kmh) || !std::isfinite(sample->time_s))
                return "a sample value is not finite";
            if (std::abs(v.height_m) > 100000 || std::abs(v.angle_deg) > 90 || v.speed_kmh < 0 ||
                v.speed_kmh > 2000 * 3.6 * 1.01)
                return "a sample value is beyond what an aircraft does";
            const LiveSolution solved = live_solution(v);
            if (solved.solution && !std::isfinite(solved.solution->sight_offset))
                return "a solution's offset is not finite";
        }
        start = end + 1;
    }
    if (counters.received != taken + counters.dropped() + counters.repeated)
        return "a datagram neither taken nor counted";
    return {};
}

} // namespace stelovir::testing
