#include "live/flight_quantities.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace stelovir::live {

namespace {

constexpr double window_s = 1.0;   // the span the check looks back over
constexpr double shortest_s = 0.5; // the least span it checks on
constexpr double longest_gap_s = 1.0;
constexpr double fastest_mps = 2000; // faster, and the position jumped
constexpr double radians_to_degrees = 180 / std::numbers::pi;

// WGS 84.
constexpr double semi_major_m = 6378137.0;
constexpr double eccentricity_squared = 6.69437999014e-3;

double magnitude(const NedVelocity& v) {
    return std::hypot(v.north, v.east, v.down);
}

double angle_below_horizon(const NedVelocity& v) {
    return std::atan2(v.down, std::hypot(v.north, v.east)) * radians_to_degrees;
}

bool agree(double reported, double measured, double least, double share) {
    return std::abs(reported - measured) <= std::max(least, share * std::abs(measured));
}

// The time mean of a value over kept readings, by the trapezoid rule; nothing
// when a reading lacks it.
template <typename Get> std::optional<double> time_mean(auto first, auto last, Get get) {
    double sum = 0;
    std::optional<double> before = get(*first);
    if (!before)
        return std::nullopt;
    for (auto at = first + 1; at != last; ++at) {
        const std::optional<double> value = get(*at);
        if (!value)
            return std::nullopt;
        sum += (*before + *value) / 2 * (at->time_s - (at - 1)->time_s);
        before = value;
    }
    return sum / ((last - 1)->time_s - first->time_s);
}

} // namespace

NedVelocity displacement(const GeodeticPosition& from, const GeodeticPosition& to) {
    const double latitude = (from.latitude_rad + to.latitude_rad) / 2;
    const double height = (from.altitude_m + to.altitude_m) / 2;
    const double s = std::sin(latitude);
    const double w = std::sqrt(1 - eccentricity_squared * s * s);
    const double meridian = semi_major_m * (1 - eccentricity_squared) / (w * w * w);
    const double normal = semi_major_m / w;
    double longitude_change = to.longitude_rad - from.longitude_rad;
    if (longitude_change > std::numbers::pi)
        longitude_change -= 2 * std::numbers::pi;
    else if (longitude_change < -std::numbers::pi)
        longitude_change += 2 * std::numbers::pi;
    return {.north = (to.latitude_rad - from.latitude_rad) * (meridian + height),
            .east = longitude_change * (normal + height) * std::cos(latitude),
            .down = from.altitude_m - to.altitude_m};
}

FlightSample FlightQuantities::take(const Telemetry& reading, double time_s) {
    FlightSample sample{.time_s = time_s,
                        .values = {},
                        .state = SampleState::checking,
                        .velocity = VelocityOrigin::reported,
                        .true_airspeed = reading.true_airspeed_mps.has_value(),
                        .contradictions = 0};
    // A pause keeps nothing: the positions stand still while it lasts.
    if (reading.paused || (!kept_.empty() && (time_s <= kept_.back().time_s ||
                                              time_s - kept_.back().time_s > longest_gap_s)))
        kept_.clear();
    if (!reading.paused)
        kept_.push_back({time_s, reading.position, reading.velocity, reading});
    while (kept_.size() > 2 && kept_[1].time_s <= time_s - window_s)
        kept_.pop_front();

    NedVelocity velocity = reading.velocity;
    const double span = kept_.empty() ? 0 : time_s - kept_.front().time_s;
    if (reading.paused) {
        sample.state = SampleState::paused;
    } else if (span >= shortest_s) {
        const Kept& first = kept_.front();
        const NedVelocity moved = displacement(first.position, reading.position);
        const NedVelocity measured{moved.north / span, moved.east / span, moved.down / span};
        if (magnitude(measured) > fastest_mps) {
            kept_.erase(kept_.begin(), kept_.end() - 1);
        } else {
            sample.state = SampleState::ready;
            const auto mean = [this](auto get) {
                return time_mean(kept_.cbegin(), kept_.cend(), get);
            };
            const NedVelocity reported{
                *mean([](const Kept& k) { return std::optional(k.velocity.north); }),
                *mean([](const Kept& k) { return std::optional(k.velocity.east); }),
                *mean([](const Kept& k) { return std::optional(k.velocity.down); })};
            const double error =
                std::hypot(reported.north - measured.north, reported.east - measured.east,
                           reported.down - measured.down);
            if (error > std::max(2.0, 0.05 * magnitude(measured))) {
                sample.contradictions |= velocity_contradicts;
                sample.velocity = VelocityOrigin::positions;
                velocity = measured;
            }
            const auto vertical = mean([](const Kept& k) { return k.reported.vertical_speed_mps; });
            if (vertical && !agree(*vertical, -measured.down, 1.5, 0.05))
                sample.contradictions |= vertical_speed_contradicts;
            const auto ground = mean([](const Kept& k) { return k.reported.ground_speed_mps; });
            if (ground && !agree(*ground, std::hypot(measured.north, measured.east), 2.0, 0.05))
                sample.contradictions |= ground_speed_contradicts;
            const auto path = mean([](const Kept& k) { return k.reported.path_angle_deg; });
            if (path && !agree(*path, angle_below_horizon(measured), 2.0, 0))
                sample.contradictions |= path_angle_contradicts;
        }
    }
    sample.values = {
        .height_m = reading.height_m,
        .angle_deg = angle_below_horizon(velocity),
        .speed_kmh =
            (reading.true_airspeed_mps ? *reading.true_airspeed_mps : magnitude(velocity)) * 3.6};
    return sample;
}

} // namespace stelovir::live
