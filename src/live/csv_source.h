#pragma once

#include "live/source.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace stelovir::live {

// The columns of a CSV source.
enum class CsvColumn { time, height, angle, speed };

// Reads one field's text as its column's value: seconds, metres above
// ground, degrees, km/h; nothing when it is no number. The caller gives the
// rule (the command line's units), so that a CSV file takes values the way
// the command line does.
using FieldReader = std::function<std::optional<double>(std::string_view text, CsvColumn column)>;

// Values given line by line as CSV, from a file, a pipe or a terminal: a
// header naming the columns time, height, angle and speed (in any order and
// letter case), then one line per sample. Each line gives one update: its
// sample, taken as it is (no checks: the values are the sight's own), or
// why it could not be read. A header that is not that ends the source with
// a rejection of line reason header.
class CsvSource final : public Source {
public:
    // Reads from the descriptor, closing it at the end when owned.
    CsvSource(int descriptor, bool owned, std::string name, FieldReader read_field);
    ~CsvSource() override;
    CsvSource(const CsvSource&) = delete;
    CsvSource& operator=(const CsvSource&) = delete;

    int descriptor() const override { return descriptor_; }
    std::vector<Update> poll() override;
    bool ended() const override { return ended_; }
    std::string name() const override { return name_; }

    // The error reading stopped on, 0 when it reached the end.
    int read_error() const { return read_error_; }

private:
    void take_line(std::string_view line, std::vector<Update>& updates);
    std::optional<LineRejection> take_header(std::string_view line);

    int descriptor_;
    bool owned_;
    int read_error_ = 0;
    std::string name_;
    FieldReader read_field_;
    std::string pending_; // a line not yet ended
    long long line_ = 0;
    std::vector<CsvColumn> columns_; // empty until the header is read
    bool ended_ = false;
};

// The fields of one CSV line: apart by commas; a field in double quotes may
// hold commas and quotes written twice. Blanks around a field are kept.
std::vector<std::string> csv_fields(std::string_view line);

} // namespace stelovir::live
