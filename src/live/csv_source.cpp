#include "live/csv_source.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <utility>

namespace stelovir::live {

namespace {

// Read at a time: a file goes through in steps, each handed out whole.
constexpr std::size_t chunk_bytes = 64 * 1024;
// A line longer than this is no line of values; it is cut there.
constexpr std::size_t longest_line = 4096;

constexpr std::array<std::pair<std::string_view, CsvColumn>, 4> column_names{{
    {"time", CsvColumn::time},
    {"height", CsvColumn::height},
    {"angle", CsvColumn::angle},
    {"speed", CsvColumn::speed},
}};

std::string lower_trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    text = text.substr(start, text.find_last_not_of(" \t") - start + 1);
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view name_of(CsvColumn column) {
    for (const auto& [name, named] : column_names)
        if (named == column)
            return name;
    return {};
}

bool ready_to_read(int descriptor) {
    pollfd waiting{.fd = descriptor, .events = POLLIN, .revents = 0};
    return ::poll(&waiting, 1, 0) > 0;
}

} // namespace

std::vector<std::string> csv_fields(std::string_view line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

CsvSource::CsvSource(int descriptor, bool owned, std::string name, FieldReader read_field)
    : descriptor_(descriptor)
    , owned_(owned)
    , name_(std::move(name))
    , read_field_(std::move(read_field)) {}

CsvSource::~CsvSource() {
    if (owned_)
        close(descriptor_);
}

std::vector<Update> CsvSource::poll() {
    std::vector<Update> updates;
    if (ended_ || !ready_to_read(descriptor_))
        return updates;
    std::string chunk(chunk_bytes, '\0');
    ssize_t got = 0;
    do
        got = read(descriptor_, chunk.data(), chunk.size());
    while (got < 0 && errno == EINTR);
    if (got < 0 && errno == EAGAIN)
        return updates;
    if (got <= 0) {
        // The end, or a read that failed: a last line without its line end
        // still counts.
        ended_ = true;
        read_error_ = got < 0 ? errno : 0;
        if (!pending_.empty())
            take_line(std::exchange(pending_, {}), updates);
        return updates;
    }
    chunk.resize(static_cast<std::size_t>(got));
    std::size_t start = 0;
    for (std::size_t end; (end = chunk.find('\n', start)) != std::string::npos; start = end + 1) {
        pending_.append(chunk, start, end - start);
        take_line(std::exchange(pending_, {}), updates);
        if (ended_)
            return updates;
    }
    pending_.append(chunk, start);
    if (pending_.size() > longest_line)
        pending_.resize(longest_line);
    return updates;
}

void CsvSource::take_line(std::string_view line, std::vector<Update>& updates) {
    ++line_;
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos)
        return; // a blank line is no record
    if (columns_.empty()) {
        if (std::optional<LineRejection> rejection = take_header(line)) {
            ended_ = true;
            ++counters_.rejected_lines;
            updates.emplace_back(std::move(*rejection));
        }
        return;
    }
    ++counters_.received;
    const std::vector<std::string> fields = csv_fields(line);
    if (fields.size() != columns_.size()) {
        ++counters_.rejected_lines;
        updates.emplace_back(LineRejection{.line = line_,
                                           .reason = LineRejection::Reason::field_count,
                                           .column = {},
                                           .text = std::string(line)});
        return;
    }
    double time_s = 0;
    FlightValues values;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::optional<double> value = read_field_(fields[i], columns_[i]);
        if (!value || !std::isfinite(*value)) {
            ++counters_.rejected_lines;
            updates.emplace_back(LineRejection{.line = line_,
                                               .reason = value ? LineRejection::Reason::not_finite
                                                               : LineRejection::Reason::not_number,
                                               .column = std::string(name_of(columns_[i])),
                                               .text = fields[i]});
            return;
        }
        switch (columns_[i]) {
        case CsvColumn::time:
            time_s = *value;
            break;
        case CsvColumn::height:
            values.height_m = *value;
            break;
        case CsvColumn::angle:
            values.angle_deg = *value;
            break;
        case CsvColumn::speed:
            values.speed_kmh = *value;
            break;
        }
    }
    const Clock::time_point arrived = Clock::now();
    count_accepted(arrived);
    updates.emplace_back(LiveSample{.flight = {.time_s = time_s,
                                               .values = values,
                                               .state = SampleState::ready,
                                               .velocity = VelocityOrigin::given,
                                               .true_airspeed = false,
                                               .contradictions = 0},
                                    .arrived = arrived,
                                    .line = line_});
}

std::optional<LineRejection> CsvSource::take_header(std::string_view line) {
    std::vector<std::string> fields = csv_fields(line);
    // A file saved by a spreadsheet may begin with the UTF-8 byte order mark.
    if (fields[0].starts_with("\xEF\xBB\xBF"))
        fields[0].erase(0, 3);
    std::vector<CsvColumn> columns;
    for (const std::string& field : fields) {
        const std::string name = lower_trimmed(field);
        const auto named = std::ranges::find(column_names, std::string_view(name),
                                             &std::pair<std::string_view, CsvColumn>::first);
        if (named == column_names.end() ||
            std::ranges::find(columns, named->second) != columns.end())
            return LineRejection{.line = line_,
                                 .reason = LineRejection::Reason::header,
                                 .column = field,
                                 .text = std::string(line)};
        columns.push_back(named->second);
    }
    if (columns.size() != column_names.size())
        return LineRejection{.line = line_,
                             .reason = LineRejection::Reason::header,
                             .column = {},
                             .text = std::string(line)};
    columns_ = std::move(columns);
    return std::nullopt;
}

} // namespace stelovir::live
