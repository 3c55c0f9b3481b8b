// Fuzzes the live sight's packet readers and checks, whose datagrams come
// from anyone on the network: the first byte picks the format, the rest is
// cut into datagrams at each "|" and fed in, a twentieth of a second apart.
// Every sample handed out must hold finite values within what an aircraft
// does, and its solution must not fail.
#include "live/live_solution.h"
#include "live/packet_source.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void broken(const char* what) {
    std::fprintf(stderr, "broken property: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace stelovir::live;
    if (size == 0)
        return 0;
    const auto format = static_cast<PacketFormat>(data[0] % 3);
    PacketChecks checks(format);
    Counters counters;
    const sockaddr_storage sender{};
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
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
                broken("a sample value is not finite");
            if (std::abs(v.height_m) > 100000 || std::abs(v.angle_deg) > 90 || v.speed_kmh < 0 ||
                v.speed_kmh > 2000 * 3.6 * 1.01)
                broken("a sample value is beyond what an aircraft does");
            const LiveSolution solved = live_solution(v);
            if (solved.solution && !std::isfinite(solved.solution->sight_offset))
                broken("a solution's offset is not finite");
        }
        start = end + 1;
    }
    if (counters.received != taken + counters.dropped() + counters.repeated)
        broken("a datagram neither taken nor counted");
    return 0;
}
