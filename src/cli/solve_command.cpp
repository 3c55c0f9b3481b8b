#include "cli/solve_command.h"

#include "cli/cli_texts.h"
#include "cli/console.h"
#include "cli/picture_inputs.h"
#include "cli/solution_rows.h"
#include "output/solution_summary.h"

#include <optional>

namespace stelovir {

namespace {

enum class SolveFormat { text, json, csv };

struct Solved {
    int scale_percent = 0;
    SolutionRow nominal;
    std::optional<std::array<double, 3>> errors; // the errors' box numbers, with --errors
    SolutionRow plus;
    SolutionRow minus;
};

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

std::string as_json(const Solved& solved) {
    std::string out = "{\"scale_percent\":";
    append_number(out, solved.scale_percent, "null");
    out += ",\n\"nominal\":{";
    append_json_members(out, solved.nominal);
    out += '}';
    if (solved.errors) {
        const auto& [height, angle, speed] = *solved.errors;
        out += ",\n\"errors\":{\"height_m\":";
        append_number(out, height, "null");
        out += ",\"angle_deg\":";
        append_number(out, angle, "null");
        out += ",\"speed_kmh\":";
        append_number(out, speed, "null");
        out += "},\n\"plus\":{";
        append_json_members(out, solved.plus);
        out += "},\n\"minus\":{";
        append_json_members(out, solved.minus);
        out += '}';
    }
    out += "}\n";
    return out;
}

std::string as_csv(const Solved& solved) {
    std::string out = "solution,";
    out += row_keys;
    out += "\nnominal,";
    append_csv_fields(out, solved.nominal);
    if (solved.errors) {
        out += "\nplus,";
        append_csv_fields(out, solved.plus);
        out += "\nminus,";
        append_csv_fields(out, solved.minus);
    }
    out += '\n';
    return out;
}

} // namespace

int run_solve(const Invocation& invocation) {
    SolveFormat format = SolveFormat::text;
    if (const GivenOption* given = invocation.find("format")) {
        if (given->value == "json")
            format = SolveFormat::json;
        else if (given->value == "csv")
            format = SolveFormat::csv;
        else if (given->value != "text") {
            print_message(cli_text::bad_solve_format(QString::fromStdString(given->value)));
            return exit_usage;
        }
    }
    const std::optional<PictureInputs> taken = take_picture_inputs(invocation, GridUse::none);
    if (!taken)
        return exit_usage;
    const PictureInputs& inputs = *taken;

    QByteArray bytes;
    switch (format) {
    case SolveFormat::text: {
        const SightState& state = inputs.setup.state;
        QString text = solution_summary(state) + QLatin1Char('\n');
        if (inputs.setup.controls.Check1)
            text += band_summary(state) + QLatin1Char('\n');
        bytes = text.toUtf8();
        break;
    }
    case SolveFormat::json:
        bytes = QByteArray::fromStdString(as_json(solved(inputs)));
        break;
    case SolveFormat::csv:
        bytes = QByteArray::fromStdString(as_csv(solved(inputs)));
        break;
    }
    const GivenOption* output = invocation.find("output");
    return write_output(bytes, output ? std::optional(output->value) : std::nullopt);
}

} // namespace stelovir
