#include "cli/table_command.h"

#include "cli/cli_texts.h"
#include "cli/console.h"
#include "cli/number_format.h"
#include "cli/picture_inputs.h"
#include "cli/solution_rows.h"
#include "cli/value_grid.h"
#include "inputs/input_fields.h"

#include <cmath>
#include <optional>

namespace stelovir {

namespace {

enum class TableFormat { csv, json, md };

// The grid of one input: the option's, or the box's start-up value alone.
std::variant<ValueGrid, QString> grid_of(const Invocation& invocation, std::string_view key,
                                         const NumberField& field) {
    if (const GivenOption* option = invocation.find(key))
        return read_grid_for(field, option->written, option->value);
    return ValueGrid{.from = double(field.put_back), .to = double(field.put_back)};
}

void append_md_header(std::string& out, bool band) {
    std::vector<QString> columns{cli_text::column_height(),       cli_text::column_angle(),
                                 cli_text::column_speed(),        cli_text::column_fall_time(),
                                 cli_text::column_ground_range(), cli_text::column_lead_angle(),
                                 cli_text::column_sight_offset()};
    if (band) {
        columns.push_back(cli_text::column_plus_offset());
        columns.push_back(cli_text::column_minus_offset());
    }
    out += '|';
    for (const QString& column : columns)
        out += ' ' + column.toStdString() + " |";
    out += "\n|";
    for (std::size_t i = 0; i < columns.size(); ++i)
        out += "---:|";
    out += '\n';
}

} // namespace

int run_table(const Invocation& invocation) {
    TableFormat format = TableFormat::csv;
    if (const GivenOption* given = invocation.find("format")) {
        if (given->value == "json")
            format = TableFormat::json;
        else if (given->value == "md")
            format = TableFormat::md;
        else if (given->value != "csv") {
            print_message(cli_text::bad_table_format(QString::fromStdString(given->value)));
            return exit_usage;
        }
    }
    const std::optional<PictureInputs> taken = take_picture_inputs(invocation, GridUse::table);
    if (!taken)
        return exit_usage;
    const PictureInputs& inputs = *taken;

    std::array<ValueGrid, 3> grids;
    const std::array<std::pair<std::string_view, const NumberField*>, 3> boxes{
        {{"height", &fields::drop_height},
         {"angle", &fields::dive_angle},
         {"speed", &fields::plane_speed}}};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto grid = grid_of(invocation, boxes[i].first, *boxes[i].second);
        if (const QString* error = std::get_if<QString>(&grid)) {
            print_message(*error);
            return exit_usage;
        }
        grids[i] = std::get<ValueGrid>(grid);
    }
    const std::int64_t rows = grids[0].count * grids[1].count * grids[2].count;
    if (rows > grid_limit) {
        print_message(cli_text::too_many_rows(rows, grid_limit));
        return exit_usage;
    }

    const bool band = inputs.setup.controls.Check1;
    std::string out;
    out.reserve(static_cast<std::size_t>(rows) * (band ? 160 : 120) + 256);
    if (format == TableFormat::csv) {
        out += row_keys;
        out += band ? ",plus_sight_offset_mm,minus_sight_offset_mm\n" : "\n";
    } else if (format == TableFormat::json) {
        out += "[\n";
    } else {
        append_md_header(out, band);
    }

    SightState state = inputs.setup.state;
    const char decimal_sign = interface_decimal_sign();
    std::int64_t row_number = 0;
    for (std::int64_t h = 0; h < grids[0].count; ++h) {
        for (std::int64_t a = 0; a < grids[1].count; ++a) {
            for (std::int64_t v = 0; v < grids[2].count; ++v) {
                SolutionRow row{.height_m = grids[0].value(h),
                                .angle_deg = grids[1].value(a),
                                .speed_kmh = grids[2].value(v),
                                .solution = std::nullopt};
                state.drop_height = fields::drop_height.member(row.height_m);
                state.dive_angle = fields::dive_angle.member(row.angle_deg);
                state.plane_speed = fields::plane_speed.member(row.speed_kmh);
                row.solution = solve_release(state, nominal_inputs(state));
                std::optional<ErrorBand> marks;
                if (band)
                    marks = solve_error_band(state);
                const auto offset = [](const BandMark& mark) {
                    return mark.solution ? double(mark.solution->sight_offset) : NAN;
                };
                switch (format) {
                case TableFormat::csv:
                    append_csv_fields(out, row);
                    if (marks) {
                        out += ',';
                        append_number(out, offset(marks->plus), "");
                        out += ',';
                        append_number(out, offset(marks->minus), "");
                    }
                    out += '\n';
                    break;
                case TableFormat::json:
                    out += row_number == 0 ? "{" : ",\n{";
                    append_json_members(out, row);
                    if (marks) {
                        out += ",\"plus_sight_offset_mm\":";
                        append_number(out, offset(marks->plus), "null");
                        out += ",\"minus_sight_offset_mm\":";
                        append_number(out, offset(marks->minus), "null");
                    }
                    out += '}';
                    break;
                case TableFormat::md:
                    out += "| ";
                    append_readable_fields(out, row, " | ", decimal_sign);
                    if (marks) {
                        out += " | " + readable_offset(marks->plus.solution, decimal_sign);
                        out += " | " + readable_offset(marks->minus.solution, decimal_sign);
                    }
                    out += " |\n";
                    break;
                }
                ++row_number;
            }
        }
    }
    if (format == TableFormat::json)
        out += "\n]\n";

    const GivenOption* output = invocation.find("output");
    return write_output(QByteArray::fromStdString(out),
                        output ? std::optional(output->value) : std::nullopt);
}

} // namespace stelovir
