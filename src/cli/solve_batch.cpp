#include "cli/solve_batch.h"

#include "cli/console.h"
#include "cli/csv_records.h"
#include "cli/picture_inputs.h"
#include "cli/solved_outputs.h"
#include "cli/streamed_output.h"
#include "cli/value_quote.h"
#include "language/number_style.h"
#include "surface/json_text.h"

#include <QCoreApplication>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

namespace stelovir {

namespace {

constexpr std::array<std::string_view, 9> batch_columns{
    "height", "angle", "speed", "scale", "reticle", "target", "target-speed", "errors", "center"};

std::string lower_trimmed(const std::string& text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return {};
    std::string out = text.substr(start, text.find_last_not_of(" \t") - start + 1);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

// Writes each row's result in one format.
class BatchWriter {
public:
    BatchWriter(OutputFormat format, const OutputUnits& units)
        : format_(format)
        , units_(units) {}

    void begin(std::string& out) {
        if (format_ == OutputFormat::csv)
            out += "line,solution," + row_keys(units_) + ",error\n";
        else if (format_ == OutputFormat::json)
            out += '[';
    }

    void solved_row(std::string& out, long long line, const PictureInputs& inputs) {
        const std::string number = std::to_string(line);
        switch (format_) {
        case OutputFormat::csv: {
            std::string rows;
            append_solved_csv(rows, solved(inputs), units_, number + ',');
            // Each line gets the empty error field.
            for (std::size_t at = 0; (at = rows.find('\n', at)) != std::string::npos; at += 2)
                rows.insert(at, ",");
            out += rows;
            break;
        }
        case OutputFormat::json:
            out += separator() + "{\"line\":" + number + ',';
            append_solved_json(out, solved(inputs), units_);
            out += ",\"error\":null}";
            break;
        case OutputFormat::text:
        case OutputFormat::md:
            out += QCoreApplication::translate("cli", "Строка %1:").arg(line).toStdString() + '\n';
            out += solved_text(inputs, units_).toStdString() + '\n';
            break;
        }
    }

    void rejected_row(std::string& out, long long line, const QString& message) {
        const std::string number = std::to_string(line);
        switch (format_) {
        case OutputFormat::csv:
            out += number + ",,,,,,,,,," + csv_quoted(message.toStdString()) + '\n';
            break;
        case OutputFormat::json:
            out += separator() + "{\"line\":" + number +
                   ",\"error\":" + json_string(message.toStdString()) + '}';
            break;
        case OutputFormat::text:
        case OutputFormat::md:
            print_message(
                QCoreApplication::translate("cli", "строка %1: %2").arg(line).arg(message));
            break;
        }
    }

    void end(std::string& out) {
        if (format_ == OutputFormat::json)
            out += first_ ? "]\n" : "\n]\n";
    }

private:
    std::string separator() {
        const bool first = first_;
        first_ = false;
        return first ? "\n" : ",\n";
    }

    OutputFormat format_;
    OutputUnits units_;
    bool first_ = true;
};

struct ClosedFile {
    void operator()(std::FILE* file) const {
        if (file != stdin)
            std::fclose(file);
    }
};

} // namespace

bool is_batch_column(std::string_view name) {
    return std::ranges::find(batch_columns, name) != batch_columns.end();
}

int run_solve_batch(const Invocation& invocation, OutputFormat format, const OutputUnits& units) {
    const std::string& path = invocation.find("batch")->value;
    const std::unique_ptr<std::FILE, ClosedFile> file(path == "-" ? stdin
                                                                  : std::fopen(path.c_str(), "rb"));
    if (!file) {
        print_message(
            QCoreApplication::translate("cli", "--batch: не удалось прочитать файл «%1»: %2")
                .arg(stelovir::quoted(path), QString::fromLocal8Bit(std::strerror(errno))));
        return exit_usage;
    }
    CsvRecords records(file.get());
    const std::optional<CsvRecord> header = records.next();
    if (!header) {
        print_message(QCoreApplication::translate(
            "cli",
            "--batch: в файле нет заголовка с именами входных данных, например height,angle"));
        return exit_usage;
    }
    std::vector<std::string> columns;
    for (std::size_t i = 0; i < header->fields.size(); ++i) {
        const std::string& field = header->fields[i];
        // A file saved by a spreadsheet may begin with the UTF-8 byte order mark.
        const bool marked = i == 0 && field.starts_with("\xEF\xBB\xBF");
        const std::string name = lower_trimmed(marked ? field.substr(3) : field);
        if (!is_batch_column(name) || std::ranges::find(columns, name) != columns.end()) {
            print_message(QCoreApplication::translate("cli",
                                                      "--batch: столбец «%1» в заголовке: нужны "
                                                      "разные имена из height, angle, speed, "
                                                      "scale, reticle, target, target-speed, "
                                                      "errors, center")
                              .arg(stelovir::quoted(field)));
            return exit_usage;
        }
        columns.push_back(name);
    }

    BatchWriter writer(format, units);
    StreamedOutput output(invocation);
    writer.begin(output.buffer());
    bool any_rejected = false;
    while (const std::optional<CsvRecord> record = records.next()) {
        Invocation row;
        row.command = Command::solve;
        std::optional<QString> rejection;
        if (record->fields.size() != columns.size())
            rejection = QCoreApplication::translate("cli", "%1, а в заголовке %2")
                            .arg(counted("cli", qsizetype(record->fields.size()),
                                         QT_TRANSLATE_NOOP("cli", "%1 поле"),
                                         QT_TRANSLATE_NOOP("cli", "%1 поля"),
                                         QT_TRANSLATE_NOOP("cli", "%1 полей")))
                            .arg(count_text(qsizetype(columns.size())));
        else
            for (std::size_t i = 0; i < columns.size(); ++i)
                if (record->fields[i].find_first_not_of(" \t") != std::string::npos)
                    row.options.push_back(
                        {.written = columns[i], .key = columns[i], .value = record->fields[i]});
        std::variant<PictureInputs, QString> read =
            rejection ? std::variant<PictureInputs, QString>(*rejection)
                      : read_picture_inputs(row, GridUse::none);
        if (const QString* error = std::get_if<QString>(&read)) {
            any_rejected = true;
            writer.rejected_row(output.buffer(), record->line, *error);
        } else {
            const PictureInputs& inputs = std::get<PictureInputs>(read);
            for (const QString& note : inputs.notes)
                print_message(QCoreApplication::translate("cli", "строка %1: %2")
                                  .arg(record->line)
                                  .arg(note));
            writer.solved_row(output.buffer(), record->line, inputs);
        }
        // Rows typed or piped in one by one get their answers as they come.
        if (file.get() == stdin)
            output.flush();
        else
            output.flush_if_full();
        if (output.failed())
            break;
    }
    if (records.failed()) {
        print_message(QCoreApplication::translate("cli", "--batch: файл «%1» прочитан не до конца")
                          .arg(stelovir::quoted(path)));
        any_rejected = true;
    }
    writer.end(output.buffer());
    const int written = output.finish();
    return written != exit_done ? written : any_rejected ? exit_usage : exit_done;
}

} // namespace stelovir
