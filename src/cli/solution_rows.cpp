#include "cli/solution_rows.h"

#include "cli/number_format.h"
#include "sight/solution_readout.h"

#include <array>
#include <charconv>
#include <cmath>

namespace stelovir {

namespace {

// The row's numbers in their output order and units; nothing for the
// solution's when there is none.
std::array<std::optional<double>, 8> row_numbers(const SolutionRow& row, const OutputUnits& units) {
    const std::optional<ReleaseSolution>& s = row.solution;
    const auto of = [&s](auto get) { return s ? std::optional<double>(get(*s)) : std::nullopt; };
    return {units.length(row.height_m),
            row.angle_deg,
            units.speed(row.speed_kmh),
            of([](const ReleaseSolution& r) { return r.fall_time; }),
            of([&units](const ReleaseSolution& r) { return units.length(r.ground_range); }),
            of([](const ReleaseSolution& r) { return lead_angle_degrees(r); }),
            of([](const ReleaseSolution& r) { return lead_angle_mils(r); }),
            of([](const ReleaseSolution& r) { return static_cast<double>(r.sight_offset); })};
}

using RowKeys = std::array<std::string_view, 8>;

constexpr RowKeys metric_keys{"height_m",       "angle_deg",      "speed_kmh",
                              "fall_time_s",    "ground_range_m", "lead_angle_deg",
                              "lead_angle_mil", "sight_offset_mm"};
constexpr RowKeys imperial_keys{"height_ft",      "angle_deg",       "speed_kt",
                                "fall_time_s",    "ground_range_ft", "lead_angle_deg",
                                "lead_angle_mil", "sight_offset_mm"};

const RowKeys& keys(const OutputUnits& units) {
    return units.system == UnitSystem::metric ? metric_keys : imperial_keys;
}

} // namespace

std::string row_keys(const OutputUnits& units) {
    std::string out;
    for (const std::string_view key : keys(units)) {
        if (!out.empty())
            out += ',';
        out += key;
    }
    return out;
}

void append_number(std::string& out, double value, const char* missing) {
    if (!std::isfinite(value)) {
        out += missing;
        return;
    }
    if (value == 0) { // a negative zero too
        out += '0';
        return;
    }
    // Straight into the text: a table appends millions of these.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void append_csv_fields(std::string& out, const SolutionRow& row, const OutputUnits& units) {
    bool first = true;
    for (const std::optional<double>& value : row_numbers(row, units)) {
        if (!first)
            out += ',';
        first = false;
        if (value)
            append_number(out, *value, "");
    }
}

void append_json_members(std::string& out, const SolutionRow& row, const OutputUnits& units) {
    const RowKeys& names = keys(units);
    const std::array<std::optional<double>, 8> values = row_numbers(row, units);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            out += ',';
        out += '"';
        out += names[i];
        out += "\":";
        if (values[i])
            append_number(out, *values[i], "null");
        else
            out += "null";
    }
}

void append_readable_fields(std::string& out, const SolutionRow& row, const char* separator,
                            const NumberStyle& style, const OutputUnits& units) {
    // Inputs turned into feet or knots are shown to a tenth.
    const int converted = units.system == UnitSystem::metric ? -1 : 1;
    const std::array<int, 8> decimals{converted, -1, converted, 2, 1, 2, 1, 1};
    const std::array<std::optional<double>, 8> values = row_numbers(row, units);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += separator;
        if (!values[i])
            out += "—";
        else if (decimals[i] < 0)
            append_readable_shortest(out, *values[i], style);
        else
            append_readable_fixed(out, *values[i], decimals[i], style);
    }
}

std::string readable_offset(const std::optional<ReleaseSolution>& solution,
                            const NumberStyle& style) {
    return solution ? readable_fixed(solution->sight_offset, 1, style) : "—";
}

} // namespace stelovir
