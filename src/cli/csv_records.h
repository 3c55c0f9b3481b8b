#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace stelovir {

// One record of a CSV text and the line it starts on, counted from 1.
struct CsvRecord {
    long long line = 0;
    std::vector<std::string> fields;
};

// Reads the records of a CSV text from a stream as they come: fields apart
// by commas; a field in double quotes may hold commas, line ends and quotes
// written twice. Lines end in LF or CR LF; blank lines are skipped. The
// stream stays its owner's.
class CsvRecords {
public:
    explicit CsvRecords(std::FILE* stream)
        : stream_(stream) {}

    // The next record; nothing at the end of the text.
    std::optional<CsvRecord> next();
    // Whether reading stopped on an error rather than at the end.
    bool failed() const { return std::ferror(stream_) != 0; }

private:
    bool next_line(std::string& line);

    std::FILE* stream_;
    long long line_ = 0;
};

// A field as CSV writes it: in quotes, its quotes written twice.
std::string csv_quoted(const std::string& field);

} // namespace stelovir
