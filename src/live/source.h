#pragma once

#include "live/flight_quantities.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace stelovir::live {

using Clock = std::chrono::steady_clock;

// A sample as a source hands it out: the values, their state and checks,
// and when its packet or line arrived.
struct LiveSample {
    FlightSample flight;
    Clock::time_point arrived;
    long long line = 0; // the line of a CSV source it came from; 0 for packets
};

// A line of a CSV source that could not be read, and why.
struct LineRejection {
    enum class Reason {
        header,      // the first line names other columns than time, height, angle, speed
        field_count, // not as many fields as the header names
        not_number,  // a field is not a number (in its unit)
        not_finite,  // a field is not a finite number
    };
    long long line = 0;
    Reason reason = Reason::not_number;
    std::string column; // the column at fault: "height"
    std::string text;   // its text
};

using Update = std::variant<LiveSample, LineRejection>;

// What a source has read and what it has dropped, from its start.
struct Counters {
    std::uint64_t received = 0;       // datagrams or lines read
    std::uint64_t accepted = 0;       // samples made of them
    std::uint64_t superseded = 0;     // samples a newer one replaced before they were taken
    std::uint64_t wrong_size = 0;     // datagrams of the wrong length
    std::uint64_t wrong_format = 0;   // not the format or its version, or malformed
    std::uint64_t bad_values = 0;     // not finite, absurd, or missing what the sight needs
    std::uint64_t repeated = 0;       // the same moment as the one before, sent again
    std::uint64_t out_of_order = 0;   // older than one already taken
    std::uint64_t other_sender = 0;   // from another sender than the one first heard
    std::uint64_t rejected_lines = 0; // CSV lines that could not be read

    // Repeats are left out, not dropped: they tell nothing new.
    std::uint64_t dropped() const {
        return wrong_size + wrong_format + bad_values + out_of_order + other_sender +
               rejected_lines;
    }
};

// A source of live values the caller waits on through its file descriptor
// (poll(), a QSocketNotifier) and then reads without waiting.
class Source {
public:
    virtual ~Source() = default;

    // The descriptor that becomes readable when there is something to read.
    virtual int descriptor() const = 0;

    // Reads whatever is ready, without waiting. A packet source reads every
    // datagram waiting, checks each, and hands out only the newest valid
    // sample (none when nothing valid came); a line source hands out one
    // update per whole line, in order.
    virtual std::vector<Update> poll() = 0;

    // The newest valid sample ready, if any: poll() with the rest left out.
    std::optional<LiveSample> take_newest();

    // Whether the source has come to its end (a CSV file read through).
    virtual bool ended() const { return false; }

    // How the source was named: "flightgear:5500".
    virtual std::string name() const = 0;

    const Counters& counters() const { return counters_; }

    // Valid samples per second over the last second (up to 1000); and the
    // time since the newest one arrived, none before the first.
    double rate_hz(Clock::time_point now) const;
    std::optional<Clock::duration> age(Clock::time_point now) const;

protected:
    // Counts a valid sample that arrived at a time, for the rate and the age.
    void count_accepted(Clock::time_point arrived);

    Counters counters_;

private:
    std::vector<Clock::time_point> recent_; // arrivals of the last second, oldest first
};

} // namespace stelovir::live
