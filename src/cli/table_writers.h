#pragma once

#include "cli/output_format.h"
#include "cli/table_rows.h"
#include "cli/units.h"

#include <memory>
#include <string>

namespace stelovir {

// Writes a table in one format, a row at a time, into a text that the
// caller hands out as it grows.
class TableWriter {
public:
    virtual ~TableWriter() = default;
    virtual void begin(std::string& out) = 0;
    virtual void row(std::string& out, const TableRow& row) = 0;
    virtual void end(std::string& out) = 0;
};

// The writer of a format: csv, json or md, in the output's units; band
// adds the error band's two sight offsets to every row.
std::unique_ptr<TableWriter> table_writer(OutputFormat format, const OutputUnits& units, bool band);

} // namespace stelovir
