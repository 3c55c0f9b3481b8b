#include "cli/live_lines.h"

#include "cli/csv_records.h"
#include "cli/live_texts.h"
#include "cli/number_format.h"
#include "cli/solution_rows.h"
#include "inputs/input_fields.h"
#include "language/interface_texts.h"
#include "sight/solution_readout.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <optional>

namespace stelovir {

namespace {

using live::FlightSample;
using live::LiveSolution;
using live::SampleState;

constexpr std::array<std::pair<std::uint8_t, const char*>, 4> contradiction_keys{{
    {live::velocity_contradicts, "velocity"},
    {live::vertical_speed_contradicts, "vertical_speed"},
    {live::ground_speed_contradicts, "ground_speed"},
    {live::path_angle_contradicts, "path_angle"},
}};

// What a sample comes to: its state's key and, when ready, the sight.
struct Outcome {
    const char* state = "checking";
    std::optional<LiveSolution> live;
    QString message; // why there is no solution, in the interface's language
};

Outcome outcome_of(const FlightSample& flight) {
    if (flight.state == SampleState::checking)
        return {.state = "checking", .live = std::nullopt, .message = live_text::checking()};
    if (flight.state == SampleState::paused)
        return {.state = "paused", .live = std::nullopt, .message = live_text::paused()};
    LiveSolution solved = live::live_solution(flight.values);
    if (solved.solution)
        return {.state = "solved", .live = solved, .message = {}};
    QStringList which;
    const std::array<std::pair<const live::BoxTaking*, const NumberField*>, 3> boxes{{
        {&solved.height, &fields::drop_height},
        {&solved.angle, &fields::dive_angle},
        {&solved.speed, &fields::plane_speed},
    }};
    const std::array<const char*, 3> names{QT_TRANSLATE_NOOP("cli", "высота"),
                                           QT_TRANSLATE_NOOP("cli", "угол пикирования"),
                                           QT_TRANSLATE_NOOP("cli", "скорость")};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (!boxes[i].first->accepted)
            which += QCoreApplication::translate("cli", names[i]) + QStringLiteral(" (") +
                     field_message(*boxes[i].second) + QLatin1Char(')');
    return {.state = "out_of_range", .live = solved, .message = live_text::out_of_range(which)};
}

const char* velocity_key(const FlightSample& flight) {
    switch (flight.velocity) {
    case live::VelocityOrigin::reported:
        return "reported";
    case live::VelocityOrigin::positions:
        return "positions";
    case live::VelocityOrigin::given:
        break;
    }
    return "given";
}

const char* speed_key(const FlightSample& flight) {
    if (flight.velocity == live::VelocityOrigin::given)
        return "given";
    return flight.true_airspeed ? "true_airspeed" : "velocity";
}

std::string contradiction_list(std::uint8_t bits, const char* separator, const char* quote) {
    std::string out;
    for (const auto& [bit, key] : contradiction_keys)
        if (bits & bit) {
            if (!out.empty())
                out += separator;
            out += quote;
            out += key;
            out += quote;
        }
    return out;
}

std::string json_text(const QString& text) {
    std::string out = "\"";
    for (const char c : text.toStdString()) {
        if (c == '"' || c == '\\')
            out += {'\\', c};
        else if (static_cast<unsigned char>(c) < 0x20)
            out += "\\u00" + std::string{"0123456789abcdef"[c >> 4], "0123456789abcdef"[c & 15]};
        else
            out += c;
    }
    return out + '"';
}

// The solution row of an outcome: the numbers the boxes hold and the
// solution for them; none without a solution.
std::optional<SolutionRow> row_of(const Outcome& outcome) {
    if (!outcome.live || !outcome.live->solution)
        return std::nullopt;
    return SolutionRow{.height_m = outcome.live->height.number,
                       .angle_deg = outcome.live->angle.number,
                       .speed_kmh = outcome.live->speed.number,
                       .solution = outcome.live->solution};
}

} // namespace

void LiveLines::begin(std::string& out) const {
    if (format_ != OutputFormat::csv)
        return;
    out += "time_s,line,state,measured_height_";
    out += units_.length_key;
    out += ",measured_angle_deg,measured_speed_";
    out += units_.speed_key;
    out += ",velocity,speed_origin,contradictions," + row_keys(units_) + ",message\n";
}

void LiveLines::sample(std::string& out, const live::LiveSample& sample) const {
    const FlightSample& flight = sample.flight;
    const Outcome outcome = outcome_of(flight);
    const std::optional<SolutionRow> row = row_of(outcome);
    const double height = units_.length(flight.values.height_m);
    const double speed = units_.speed(flight.values.speed_kmh);
    switch (format_) {
    case OutputFormat::csv:
        append_number(out, flight.time_s, "");
        out += ',';
        if (sample.line > 0)
            out += std::to_string(sample.line);
        out += ',';
        out += outcome.state;
        for (const double value : {height, flight.values.angle_deg, speed}) {
            out += ',';
            append_number(out, value, "");
        }
        out += ',';
        out += velocity_key(flight);
        out += ',';
        out += speed_key(flight);
        out += ',' + contradiction_list(flight.contradictions, " ", "") + ',';
        if (row)
            append_csv_fields(out, *row, units_);
        else
            out += ",,,,,,,";
        out += ',';
        if (!outcome.message.isEmpty())
            out += csv_quoted(outcome.message.toStdString());
        out += '\n';
        break;
    case OutputFormat::json:
        out += "{\"time_s\":";
        append_number(out, flight.time_s, "null");
        out += ",\"line\":" + (sample.line > 0 ? std::to_string(sample.line) : "null");
        out += ",\"state\":\"" + std::string(outcome.state) + "\",\"measured\":{\"height_";
        out += units_.length_key;
        out += "\":";
        append_number(out, height, "null");
        out += ",\"angle_deg\":";
        append_number(out, flight.values.angle_deg, "null");
        out += ",\"speed_";
        out += units_.speed_key;
        out += "\":";
        append_number(out, speed, "null");
        out += "},\"velocity\":\"" + std::string(velocity_key(flight)) + "\",\"speed_origin\":\"" +
               speed_key(flight) + "\",\"contradictions\":[" +
               contradiction_list(flight.contradictions, ",", "\"") + "],\"nominal\":";
        if (row) {
            out += '{';
            append_json_members(out, *row, units_);
            out += '}';
        } else {
            out += "null";
        }
        out += ",\"message\":" +
               (outcome.message.isEmpty() ? std::string("null") : json_text(outcome.message)) +
               "}\n";
        break;
    case OutputFormat::text:
    case OutputFormat::md: {
        const NumberStyle style = interface_number_style();
        const auto fixed = [&style](double value, int decimals) {
            return QString::fromStdString(readable_fixed(value, decimals, style));
        };
        QString line =
            QCoreApplication::translate("cli", "%1 с: высота %2 %3, угол %4°, "
                                               "скорость %5 %6")
                .arg(fixed(flight.time_s, 2), fixed(height, 1), units_.length_name(),
                     fixed(flight.values.angle_deg, 1), fixed(speed, 1), units_.speed_name());
        if (row) {
            const ReleaseSolution& s = *row->solution;
            line += QCoreApplication::translate("cli", " — вынос прицела %1 мм, упреждение %2° "
                                                       "(%3 мил), время падения %4 с, дальность "
                                                       "%5 %6")
                        .arg(fixed(s.sight_offset, 1), fixed(lead_angle_degrees(s), 2),
                             fixed(lead_angle_mils(s), 1), fixed(s.fall_time, 2),
                             fixed(units_.length(s.ground_range), 1), units_.length_name());
        } else {
            line += QStringLiteral(" — ") + outcome.message;
        }
        out += line.toStdString() + '\n';
        break;
    }
    }
}

void LiveLines::rejection(std::string& out, const live::LineRejection& rejection,
                          const QString& message) const {
    switch (format_) {
    case OutputFormat::csv:
        out += "," + std::to_string(rejection.line) + ",rejected,,,,,,,,,,,,,,," +
               csv_quoted(message.toStdString()) + '\n';
        break;
    case OutputFormat::json:
        out += "{\"time_s\":null,\"line\":" + std::to_string(rejection.line) +
               ",\"state\":\"rejected\",\"measured\":null,\"velocity\":null,\"speed_origin\":null,"
               "\"contradictions\":[],\"nominal\":null,\"message\":" +
               json_text(message) + "}\n";
        break;
    case OutputFormat::text:
    case OutputFormat::md:
        out += message.toStdString() + '\n';
        break;
    }
}

} // namespace stelovir
