#include "cli/csv_records.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace stelovir {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

bool is_line_end(int c) {
    return c == '\n' || c == '\r';
}

} // namespace

int CsvRecords::take() {
    if (at_ == end_) {
        if (ended_)
            return -1;
        for (;;) {
            const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
            if (got > 0) {
                at_ = 0;
                end_ = static_cast<std::size_t>(got);
                break;
            }
            if (got == 0) {
                ended_ = true;
                return -1;
            }
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // A stream left non-blocking by whoever handed it over.
                pollfd ready{fd_, POLLIN, 0};
                ::poll(&ready, 1, -1);
                continue;
            }
            error_ = errno;
            stop_ = Stop::read_error;
            ended_ = true;
            return -1;
        }
    }
    return static_cast<unsigned char>(buffer_[at_++]);
}

std::optional<CsvRecord> CsvRecords::next() {
    enum class State { field_start, plain, quoted, quote_in_quoted, after_quote };
    while (stop_ == Stop::none) {
        CsvRecord record{.line = line_, .fields = {}, .too_long = false};
        std::string field;
        State state = State::field_start;
        bool quoted_any = false;
        bool any = false;
        std::size_t size = 0;
        long long quote_line = 0;
        int previous = -1;
        int c = 0;
        for (;;) {
            c = take();
            if (c >= 0 && after_cr_) {
                after_cr_ = false;
                if (c == '\n')
                    continue; // the LF of a CR LF
            }
            if (c < 0)
                break;
            any = true;
            if (++size > record_limit) {
                if (state == State::quoted) {
                    stop_ = Stop::quote_too_long;
                    quote_line_ = quote_line;
                    return std::nullopt;
                }
                // The rest of the line is passed over, never held.
                while (c >= 0 && !is_line_end(c))
                    c = take();
                record.fields.clear();
                record.too_long = true;
                break;
            }
            if (state == State::quoted) {
                if (c == '"') {
                    state = State::quote_in_quoted;
                } else {
                    // Line ends inside quotes are kept as they are, and counted.
                    if (c == '\r' || (c == '\n' && previous != '\r'))
                        ++line_;
                    field += static_cast<char>(c);
                }
                previous = c;
                continue;
            }
            if (state == State::quote_in_quoted) {
                if (c == '"') {
                    field += '"'; // a quote written twice
                    state = State::quoted;
                    continue;
                }
                state = State::after_quote;
            }
            if (is_line_end(c))
                break;
            if (c == ',') {
                record.fields.push_back(std::move(field));
                field.clear();
                state = State::field_start;
                continue;
            }
            if (state == State::field_start) {
                if (c == '"') {
                    // Blanks before the opening quote are not the field's.
                    field.clear();
                    state = State::quoted;
                    quoted_any = true;
                    quote_line = line_;
                    previous = -1;
                    continue;
                }
                if (!is_blank(static_cast<char>(c)))
                    state = State::plain;
            }
            field += static_cast<char>(c);
        }
        if (c < 0 && stop_ == Stop::read_error)
            return std::nullopt;
        if (c < 0 && state == State::quoted) {
            stop_ = Stop::unterminated_quote;
            quote_line_ = quote_line;
            return std::nullopt;
        }
        if (is_line_end(c)) {
            ++line_;
            after_cr_ = c == '\r';
        }
        if (!any)
            return std::nullopt; // the end of the text
        if (record.too_long)
            return record;
        record.fields.push_back(std::move(field));
        const bool blank = !quoted_any && record.fields.size() == 1 &&
                           record.fields[0].find_first_not_of(" \t") == std::string::npos;
        if (!blank)
            return record;
        if (c < 0)
            return std::nullopt;
    }
    return std::nullopt;
}

std::string csv_quoted(const std::string& field) {
    std::string out = "\"";
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

} // namespace stelovir
