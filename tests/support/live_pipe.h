#pragma once

// A CSV source of live values on a pipe that a test writes into, as a script
// piping lines into `stelovir --live csv:-` does; closing the writing end
// ends the source.
#include "live/csv_source.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace stelovir::testing {

// CSV fields read as plain numbers.
inline std::optional<double> plain_field(std::string_view text, live::CsvColumn) {
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec != std::errc{} || read.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

class LivePipe {
public:
    LivePipe() {
        int ends[2];
        if (pipe(ends) != 0)
            std::abort();
        source = std::make_unique<live::CsvSource>(ends[0], true, "csv:-", plain_field);
        writer_ = ends[1];
        write("time,height,angle,speed\n");
    }
    ~LivePipe() { close_writer(); }
    LivePipe(const LivePipe&) = delete;
    LivePipe& operator=(const LivePipe&) = delete;

    // Whole lines; false when they could not all be written.
    bool write(std::string_view lines) const {
        return writer_ >= 0 &&
               ::write(writer_, lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
    }
    void close_writer() {
        if (writer_ >= 0)
            ::close(writer_);
        writer_ = -1;
    }

    std::unique_ptr<live::Source> source; // handed to the window
private:
    int writer_ = -1;
};

} // namespace stelovir::testing
