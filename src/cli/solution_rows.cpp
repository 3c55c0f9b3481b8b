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

void append_readable_fields(std::string& out, const SolutionRow& row, const char* separator,
                            char decimal_sign) {
    out += readable_shortest(row.height_m, decimal_sign);
    out += separator;
    out += readable_shortest(row.angle_deg, decimal_sign);
    out += separator;
    out += readable_shortest(row.speed_kmh, decimal_sign);
    out += separator;
    const std::optional<ReleaseSolution>& s = row.solution;
    out += s ? readable_fixed(s->fall_time, 2, decimal_sign) : "—";
    out += separator;
    out += s ? readable_fixed(s->ground_range, 1, decimal_sign) : "—";
    out += separator;
    out += s ? readable_fixed(lead_angle_degrees(*s), 2, decimal_sign) : "—";
    out += separator;
    out += readable_offset(s, decimal_sign);
}

std::string readable_offset(const std::optional<ReleaseSolution>& solution, char decimal_sign) {
    return solution ? readable_fixed(solution->sight_offset, 1, decimal_sign) : "—";
}

} // namespace stelovir
