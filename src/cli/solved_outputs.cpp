#include "cli/solved_outputs.h"

#include "output/solution_summary.h"

namespace stelovir {

Solved solved(const PictureInputs& inputs) {
    const SightState& s = inputs.setup.state;
    const ControlView& c = inputs.setup.controls;
    Solved result;
    result.scale_percent = inputs.scale_percent;
    const double angle = box_number(c.Text2);
    result.nominal = {.height_m = box_number(c.Text1),
                      .angle_deg = angle,
                      .speed_kmh = box_number(c.Text3),
                      .solution = solve_release(s, nominal_inputs(s))};
    if (c.Check1) {
        result.errors = inputs.error_numbers;
        const double angle_error = inputs.error_numbers[1];
        const ErrorBand band = solve_error_band(s);
        result.plus = {.height_m = band.plus.inputs.h,
                       .angle_deg = angle + angle_error,
                       .speed_kmh = band.plus.inputs.v,
                       .solution = band.plus.solution};
        result.minus = {.height_m = band.minus.inputs.h,
                        .angle_deg = angle - angle_error,
                        .speed_kmh = band.minus.inputs.v,
                        .solution = band.minus.solution};
    }
    return result;
}

void append_solved_json(std::string& out, const Solved& solved, const OutputUnits& units) {
    out += "\"scale_percent\":";
    append_number(out, solved.scale_percent, "null");
    out += ",\n\"nominal\":{";
    append_json_members(out, solved.nominal, units);
    out += '}';
    if (solved.errors) {
        const auto& [height, angle, speed] = *solved.errors;
        out += ",\n\"errors\":{\"height_";
        out += units.length_key;
        out += "\":";
        append_number(out, units.length(height), "null");
        out += ",\"angle_deg\":";
        append_number(out, angle, "null");
        out += ",\"speed_";
        out += units.speed_key;
        out += "\":";
        append_number(out, units.speed(speed), "null");
        out += "},\n\"plus\":{";
        append_json_members(out, solved.plus, units);
        out += "},\n\"minus\":{";
        append_json_members(out, solved.minus, units);
        out += '}';
    }
}

void append_solved_csv(std::string& out, const Solved& solved, const OutputUnits& units,
                       const std::string& prefix) {
    out += prefix + "nominal,";
    append_csv_fields(out, solved.nominal, units);
    out += '\n';
    if (solved.errors) {
        out += prefix + "plus,";
        append_csv_fields(out, solved.plus, units);
        out += '\n' + prefix + "minus,";
        append_csv_fields(out, solved.minus, units);
        out += '\n';
    }
}

QString solved_text(const PictureInputs& inputs, const OutputUnits& units) {
    QStringList lines = solution_readout(inputs.setup.state, units.system);
    if (inputs.setup.controls.Check1)
        lines += band_readout(inputs.setup.state, units.system);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace stelovir
