#include "cli/csv_records.h"

namespace stelovir {

bool CsvRecords::next_line(std::string& line) {
    line.clear();
    int c = 0;
    bool any = false;
    while ((c = std::fgetc(stream_)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        line += static_cast<char>(c);
    }
    if (!any)
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    ++line_;
    return true;
}

std::optional<CsvRecord> CsvRecords::next() {
    std::string line;
    do {
        if (!next_line(line))
            return std::nullopt;
    } while (line.find_first_not_of(" \t") == std::string::npos);
    CsvRecord record{.line = line_, .fields = {}};
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0;; ++i) {
        if (i == line.size()) {
            if (!quoted)
                break;
            // A quoted field goes on past the line's end.
            std::string more;
            if (!next_line(more))
                break;
            field += '\n';
            line = std::move(more);
            i = std::size_t(-1);
            continue;
        }
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.fields.push_back(std::move(field));
            field.clear();
        } else {
            field += c;
        }
    }
    record.fields.push_back(std::move(field));
    return record;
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
