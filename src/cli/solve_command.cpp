#include "cli/solve_command.h"

#include "cli/console.h"
#include "cli/output_format.h"
#include "cli/picture_inputs.h"
#include "cli/solve_batch.h"
#include "cli/solved_outputs.h"
#include "cli/streamed_output.h"
#include "cli/value_quote.h"

#include <QCoreApplication>

#include <optional>

namespace stelovir {

namespace {

std::string solution_bytes(const PictureInputs& inputs, OutputFormat format,
                           const OutputUnits& units) {
    std::string out;
    switch (format) {
    case OutputFormat::text:
    case OutputFormat::md:
        return solved_text(inputs, units).toStdString();
    case OutputFormat::json:
        out = "{";
        append_solved_json(out, solved(inputs), units);
        out += "}\n";
        return out;
    case OutputFormat::csv:
        out = "solution," + row_keys(units) + '\n';
        append_solved_csv(out, solved(inputs), units, "");
        return out;
    }
    return out;
}

// An input option given beside --batch, whose value the file's rows give.
const GivenOption* input_beside_batch(const Invocation& invocation) {
    for (const GivenOption& option : invocation.options)
        if (is_batch_column(option.key))
            return &option;
    return nullptr;
}

} // namespace

int run_solve(const Invocation& invocation, bool input_open) {
    const std::optional<OutputChoice> choice =
        take_output_choice(invocation, {OutputFormat::text, OutputFormat::json, OutputFormat::csv});
    if (!choice)
        return exit_usage;
    if (invocation.find("batch") != nullptr) {
        if (const GivenOption* input = input_beside_batch(invocation)) {
            print_message(QCoreApplication::translate(
                              "cli", "параметр «%1» не нужен с --batch: входные данные берутся "
                                     "из столбцов файла")
                              .arg(stelovir::quoted(input->written)));
            return exit_usage;
        }
        return run_solve_batch(invocation, choice->format, choice->units, input_open);
    }
    const std::optional<PictureInputs> taken = take_picture_inputs(invocation, GridUse::none);
    if (!taken)
        return exit_usage;
    StreamedOutput output(invocation);
    output.buffer() = solution_bytes(*taken, choice->format, choice->units);
    return output.finish();
}

} // namespace stelovir
