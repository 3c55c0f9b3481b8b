#include "live/source.h"

#include <algorithm>

namespace stelovir::live {

namespace {
constexpr auto rate_span = std::chrono::seconds(1);
constexpr std::size_t most_recent = 1000;
} // namespace

std::optional<LiveSample> Source::take_newest() {
    std::optional<LiveSample> newest;
    for (Update& update : poll())
        if (LiveSample* sample = std::get_if<LiveSample>(&update))
            newest = *sample;
    return newest;
}

double Source::rate_hz(Clock::time_point now) const {
    const auto recent = std::ranges::count_if(
        recent_, [now](Clock::time_point at) { return at > now - rate_span && at <= now; });
    return static_cast<double>(recent);
}

std::optional<Clock::duration> Source::age(Clock::time_point now) const {
    if (recent_.empty())
        return std::nullopt;
    return now - recent_.back();
}

void Source::count_accepted(Clock::time_point arrived) {
    ++counters_.accepted;
    // Kept for the last second only, and no more than a rate can use: a
    // file read through at once would otherwise keep every line's arrival.
    std::erase_if(recent_, [arrived](Clock::time_point at) { return at <= arrived - rate_span; });
    if (recent_.size() >= most_recent)
        recent_.erase(recent_.begin());
    recent_.push_back(arrived);
}

} // namespace stelovir::live
