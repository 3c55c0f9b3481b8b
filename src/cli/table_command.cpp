#include "cli/table_command.h"

#include "cli/cli_texts.h"
#include "cli/console.h"
#include "cli/number_format.h"
#include "cli/output_format.h"
#include "cli/picture_inputs.h"
#include "cli/streamed_output.h"
#include "cli/table_rows.h"
#include "cli/table_writers.h"
#include "cli/value_quote.h"

#include <QCoreApplication>

#include <optional>

namespace stelovir {

namespace {

// What a table is asked for, every value checked.
struct TableOptions {
    OutputFormat format = OutputFormat::csv;
    OutputUnits units = output_units(UnitSystem::metric);
    PictureInputs inputs;
    std::array<ValueGrid, 3> grids;
};

constexpr std::array<std::string_view, 3> grid_keys{"height", "angle", "speed"};

// The grid of one input: the option's, or the one number its box took, as
// solve takes it (with the same message and note), when it is no grid.
std::variant<ValueGrid, QString> grid_of(const Invocation& invocation, std::string_view key,
                                         const std::string& box) {
    const GivenOption* option = invocation.find(key);
    if (option != nullptr && is_grid_text(option->value))
        return read_grid_for(grid_box_of(key), option->written, option->value);
    return ValueGrid::single(box_number(box));
}

// The options, or the message that refuses them (already told).
std::optional<TableOptions> read_table_options(const Invocation& invocation) {
    TableOptions options;
    const std::optional<OutputChoice> choice =
        take_output_choice(invocation, {OutputFormat::csv, OutputFormat::json, OutputFormat::md});
    if (!choice)
        return std::nullopt;
    options.format = choice->format;
    options.units = choice->units;
    std::optional<PictureInputs> inputs = take_picture_inputs(invocation, GridUse::table);
    if (!inputs)
        return std::nullopt;
    options.inputs = std::move(*inputs);
    const ControlView& boxes = options.inputs.setup.controls;
    const std::array<const std::string*, 3> texts{&boxes.Text1, &boxes.Text2, &boxes.Text3};
    for (std::size_t i = 0; i < grid_keys.size(); ++i) {
        auto grid = grid_of(invocation, grid_keys[i], *texts[i]);
        if (const QString* error = std::get_if<QString>(&grid)) {
            print_message(*error);
            return std::nullopt;
        }
        options.grids[i] = std::get<ValueGrid>(grid);
    }
    const std::int64_t rows =
        options.grids[0].count * options.grids[1].count * options.grids[2].count;
    if (rows > grid_limit) {
        print_message(
            QCoreApplication::translate("cli", "в таблице вышло бы %1, а можно не больше %2")
                .arg(cli_text::rows_counted(rows), count_text(grid_limit)));
        return std::nullopt;
    }
    return options;
}

} // namespace

int run_table(const Invocation& invocation) {
    std::optional<TableOptions> options = read_table_options(invocation);
    if (!options)
        return exit_usage;
    std::array<TableAxis, 3> axes{TableAxis(GridBox::height, options->grids[0]),
                                  TableAxis(GridBox::angle, options->grids[1]),
                                  TableAxis(GridBox::speed, options->grids[2])};
    for (std::size_t i = 0; i < axes.size(); ++i)
        if (const GivenOption* option = invocation.find(grid_keys[i]))
            axes[i].note_rounded(*option);
    TableRows rows(options->inputs, std::move(axes));
    const std::unique_ptr<TableWriter> writer =
        table_writer(options->format, options->units, rows.band());

    StreamedOutput output(invocation);
    writer->begin(output.buffer());
    while (const std::optional<TableRow> row = rows.next()) {
        writer->row(output.buffer(), *row);
        output.flush_if_full();
        if (output.failed())
            break;
    }
    writer->end(output.buffer());
    return output.finish();
}

} // namespace stelovir
