#include "cli/solution_rows.h"

#include "cli/number_format.h"

#include <cmath>

namespace stelovir {

void append_number(std::string& out, double value, const char* missing) {
    if (std::isfinite(value))
        out += shortest_digits(value);
    else
        out += missing;
}

void append_csv_fields(std::string& out, const SolutionRow& row) {
    append_number(out, row.height_m, "");
    out += ',';
    append_number(out, row.angle_deg, "");
    out += ',';
    append_number(out, row.speed_kmh, "");
    if (!row.solution) {
        out += ",,,,";
        return;
    }
    for (const double value :
         {row.solution->fall_time, row.solution->ground_range, lead_angle_degrees(*row.solution),
          static_cast<double>(row.solution->sight_offset)}) {
        out += ',';
        append_number(out, value, "");
    }
}

void append_json_members(std::string& out, const SolutionRow& row) {
    const auto member = [&out](const char* key, std::optional<double> value, bool first = false) {
        if (!first)
            out += ',';
        out += '"';
        out += key;
        out += "\":";
        if (value)
            append_number(out, *value, "null");
        else
            out += "null";
    };
    member("height_m", row.height_m, true);
    member("angle_deg", row.angle_deg);
    member("speed_kmh", row.speed_kmh);
    const std::optional<ReleaseSolution>& s = row.solution;
    member("fall_time_s", s ? std::optional(s->fall_time) : std::nullopt);
    member("ground_range_m", s ? std::optional(s->ground_range) : std::nullopt);
    member("lead_angle_deg", s ? std::optional(lead_angle_degrees(*s)) : std::nullopt);
    member("sight_offset_mm",
           s ? std::optional(static_cast<double>(s->sight_offset)) : std::nullopt);
}

void append_readable_fields(std::string& out, const SolutionRow& row, const char* separator) {
    out += russian_shortest(row.height_m);
    out += separator;
    out += russian_shortest(row.angle_deg);
    out += separator;
    out += russian_shortest(row.speed_kmh);
    out += separator;
    const std::optional<ReleaseSolution>& s = row.solution;
    out += s ? russian_fixed(s->fall_time, 2) : "—";
    out += separator;
    out += s ? russian_fixed(s->ground_range, 1) : "—";
    out += separator;
    out += s ? russian_fixed(lead_angle_degrees(*s), 2) : "—";
    out += separator;
    out += readable_offset(s);
}

std::string readable_offset(const std::optional<ReleaseSolution>& solution) {
    return solution ? russian_fixed(solution->sight_offset, 1) : "—";
}

} // namespace stelovir
