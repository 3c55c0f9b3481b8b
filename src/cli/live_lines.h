#pragma once

#include "cli/output_format.h"
#include "cli/units.h"
#include "live/live_solution.h"
#include "live/source.h"

#include <string>

namespace stelovir {

// Writes the live command's output, one line per update, in a format and
// units: text for reading, JSON (one object a line) or CSV (after its
// header).
class LiveLines {
public:
    LiveLines(OutputFormat format, const OutputUnits& units)
        : format_(format)
        , units_(units) {}

    // What goes before the first line: the CSV header.
    void begin(std::string& out) const;

    // A sample with the sight worked out for it (when it is ready).
    void sample(std::string& out, const live::LiveSample& sample) const;

    // A line of a CSV source that could not be read, with its message.
    void rejection(std::string& out, const live::LineRejection& rejection,
                   const QString& message) const;

private:
    OutputFormat format_;
    OutputUnits units_;
};

} // namespace stelovir
