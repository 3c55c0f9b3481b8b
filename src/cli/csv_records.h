#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace stelovir {

// One record of a CSV text and the line it starts on, counted from 1.
struct CsvRecord {
    long long line = 0;
    std::vector<std::string> fields;
    // Longer than CsvRecords::record_limit: its fields are not kept, and the
    // rest of its line was passed over unread into memory.
    bool too_long = false;
};

// Reads the records of a CSV text from a descriptor as they come, as RFC
// 4180 describes them: fields apart by commas; a field that begins with a
// double quote (blanks before it aside) is quoted, holds commas, line ends
// as they are and quotes written twice, and may be followed by more text up
// to the next comma; a quote anywhere else is a quote. Lines end in CR LF,
// LF or CR. Blank lines are skipped. Each read takes what the descriptor
// has, so a record is handed out as soon as its line has come, never later.
// The descriptor stays its owner's.
class CsvRecords {
public:
    // The most bytes of one record, its line ends included: a batch row is a
    // few dozen.
    static constexpr std::size_t record_limit = 65536;

    explicit CsvRecords(int descriptor)
        : fd_(descriptor) {}

    // The next record; nothing at the end of the text or when reading stops
    // (see stop()).
    std::optional<CsvRecord> next();

    enum class Stop {
        none,               // not yet, or at the end of the text
        read_error,         // the system refused a read: error() says why
        unterminated_quote, // the text ended inside a quoted field
        quote_too_long,     // a quoted field went on past record_limit
    };
    Stop stop() const { return stop_; }
    int error() const { return error_; }
    // The line a quoted field that was never closed began on.
    long long quote_line() const { return quote_line_; }

private:
    // The next byte, or -1 at the end of the text or on an error.
    int take();

    int fd_;
    std::vector<char> buffer_ = std::vector<char>(64 * 1024);
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    bool after_cr_ = false; // the last line ended in CR: a LF next belongs to it
    long long line_ = 1;    // the line the next byte is on
    Stop stop_ = Stop::none;
    int error_ = 0;
    long long quote_line_ = 0;
};

// A field as CSV writes it: in quotes, its quotes written twice.
std::string csv_quoted(const std::string& field);

} // namespace stelovir
