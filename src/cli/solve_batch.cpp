#include "cli/solve_batch.h"

#include "cli/console.h"
#include "cli/csv_records.h"
#include "cli/picture_inputs.h"
#include "cli/read_reason.h"
#include "cli/solved_outputs.h"
#include "cli/streamed_output.h"
#include "cli/value_quote.h"
#include "language/number_style.h"
#include "surface/json_text.h"

#include <QCoreApplication>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

// The input's descriptor, closed with it unless it is standard input.
class BatchInput {
public:
    explicit BatchInput(const std::string& path)
        : fd_(path == "-" ? 0 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY))
        , error_(fd_ < 0 ? errno : 0)
        , owned_(path != "-") {}
    BatchInput(const BatchInput&) = delete;
    BatchInput& operator=(const BatchInput&) = delete;
    ~BatchInput() {
        if (owned_ && fd_ >= 0)
            ::close(fd_);
    }

    int fd() const { return fd_; }
    int open_error() const { return error_; }

private:
    int fd_;
    int error_;
    bool owned_;
};

// The file a descriptor or a path names, when it is a regular one.
std::optional<std::pair<dev_t, ino_t>> regular_file(const struct stat& status) {
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

std::optional<std::pair<dev_t, ino_t>> output_file(const Invocation& invocation) {
    std::optional<std::string> path;
    if (const GivenOption* output = invocation.find("output"))
        path = output->value;
    struct stat status {};
    if (const std::optional<int> stream = own_stream(path))
        return ::fstat(*stream, &status) == 0 ? regular_file(status) : std::nullopt;
    return ::stat(path->c_str(), &status) == 0 ? regular_file(status) : std::nullopt;
}

// Why a record cannot be a row of the columns, if it cannot.
std::optional<QString> row_problem(const CsvRecord& record, const std::vector<std::string>& columns,
                                   const QString& too_long) {
    if (record.too_long)
        return too_long;
    if (record.fields.size() != columns.size())
        return QCoreApplication::translate("cli", "%1, а в заголовке %2")
            .arg(counted("cli", qsizetype(record.fields.size()),
                         QT_TRANSLATE_NOOP("cli", "%1 поле"), QT_TRANSLATE_NOOP("cli", "%1 поля"),
                         QT_TRANSLATE_NOOP("cli", "%1 полей")))
            .arg(count_text(qsizetype(columns.size())));
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].empty() && record.fields[i].find_first_not_of(" \t") != std::string::npos)
            return QCoreApplication::translate("cli", "значение «%1» в столбце без имени")
                .arg(stelovir::quoted(record.fields[i]));
    return std::nullopt;
}

// A row as the options it stands for; an empty cell gives none.
Invocation row_invocation(const CsvRecord& record, const std::vector<std::string>& columns) {
    Invocation row;
    row.command = Command::solve;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (!columns[i].empty() && record.fields[i].find_first_not_of(" \t") != std::string::npos)
            row.options.push_back(
                {.written = columns[i], .key = columns[i], .value = record.fields[i]});
    return row;
}

// Why reading stopped inside a record, for the line its quote opened.
std::optional<QString> unfinished_record(const CsvRecords& records) {
    switch (records.stop()) {
    case CsvRecords::Stop::unterminated_quote:
        return QCoreApplication::translate(
            "cli", "кавычка, открытая в этой строке, не закрыта до конца файла");
    case CsvRecords::Stop::quote_too_long:
        return QCoreApplication::translate(
                   "cli", "кавычка, открытая в этой строке, не закрыта и через %1 байт")
            .arg(count_text(CsvRecords::record_limit));
    case CsvRecords::Stop::read_error:
    case CsvRecords::Stop::none:
        break;
    }
    return std::nullopt;
}

} // namespace

bool is_batch_column(std::string_view name) {
    return std::ranges::find(batch_columns, name) != batch_columns.end();
}

int run_solve_batch(const Invocation& invocation, OutputFormat format, const OutputUnits& units,
                    bool input_open) {
    const std::string& path = invocation.find("batch")->value;
    const bool standard_input = path == "-";
    const QString shown_path = stelovir::quoted(path);
    const auto unreadable = [&](int error) {
        print_message(
            standard_input
                ? QCoreApplication::translate("cli",
                                              "--batch: не удалось прочитать стандартный ввод: %1")
                      .arg(read_reason(error))
                : QCoreApplication::translate("cli", "--batch: не удалось прочитать файл «%1»: %2")
                      .arg(shown_path, read_reason(error)));
        return exit_usage;
    };
    if (standard_input && !input_open)
        return unreadable(EBADF);
    const BatchInput input(path);
    if (input.fd() < 0)
        return unreadable(input.open_error());
    struct stat input_status {};
    if (::fstat(input.fd(), &input_status) != 0)
        return unreadable(errno);
    // Its own output read back would never end: refused, as cat refuses it.
    if (const auto file = regular_file(input_status); file && file == output_file(invocation)) {
        print_message(standard_input
                          ? QCoreApplication::translate(
                                "cli", "--batch: стандартный ввод — тот же файл, что и вывод")
                          : QCoreApplication::translate(
                                "cli", "--batch: файл «%1» — тот же файл, что и вывод")
                                .arg(shown_path));
        return exit_usage;
    }
    CsvRecords records(input.fd());
    const QString too_long = QCoreApplication::translate("cli", "строка длиннее %1 байт")
                                 .arg(count_text(CsvRecords::record_limit));
    const std::optional<CsvRecord> header = records.next();
    if (!header || header->too_long) {
        if (records.stop() == CsvRecords::Stop::read_error)
            return unreadable(records.error());
        const std::optional<QString> problem = unfinished_record(records);
        if (problem || header)
            print_message(QCoreApplication::translate("cli", "--batch: заголовок: %1")
                              .arg(problem ? *problem : too_long));
        else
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
        // A spreadsheet may also leave columns without a name, empty ones.
        if (!name.empty() &&
            (!is_batch_column(name) || std::ranges::find(columns, name) != columns.end())) {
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
    if (std::ranges::all_of(columns, &std::string::empty)) {
        print_message(QCoreApplication::translate(
            "cli",
            "--batch: в файле нет заголовка с именами входных данных, например height,angle"));
        return exit_usage;
    }

    BatchWriter writer(format, units);
    StreamedOutput output(invocation);
    writer.begin(output.buffer());
    // Rows typed or piped in one by one get their answers as they come; a
    // file's go out in chunks.
    const bool live = !S_ISREG(input_status.st_mode);
    bool any_rejected = false;
    const auto hand_out = [&] {
        if (live)
            output.flush();
        else
            output.flush_if_full();
    };
    while (const std::optional<CsvRecord> record = records.next()) {
        const std::optional<QString> rejection = row_problem(*record, columns, too_long);
        std::variant<PictureInputs, QString> read =
            rejection ? std::variant<PictureInputs, QString>(*rejection)
                      : read_picture_inputs(row_invocation(*record, columns), GridUse::none);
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
        hand_out();
        if (output.failed())
            break;
    }
    if (const std::optional<QString> problem = unfinished_record(records)) {
        // The rows before it are solved; where the record it opens ends is
        // not known, so reading stops there.
        writer.rejected_row(output.buffer(), records.quote_line(), *problem);
        any_rejected = true;
    }
    if (records.stop() == CsvRecords::Stop::read_error) {
        print_message(
            standard_input
                ? QCoreApplication::translate("cli",
                                              "--batch: стандартный ввод прочитан не до конца: %1")
                      .arg(read_reason(records.error()))
                : QCoreApplication::translate("cli", "--batch: файл «%1» прочитан не до конца: %2")
                      .arg(shown_path, read_reason(records.error())));
        any_rejected = true;
    }
    writer.end(output.buffer());
    const int written = output.finish();
    return written != exit_done ? written : any_rejected ? exit_usage : exit_done;
}

} // namespace stelovir
