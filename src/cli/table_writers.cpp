#include "cli/table_writers.h"

#include "cli/cli_texts.h"
#include "cli/number_format.h"

#include <QCoreApplication>

#include <cmath>
#include <vector>

namespace stelovir {

namespace {

double mark_offset(const BandMark& mark) {
    return mark.solution ? double(mark.solution->sight_offset) : NAN;
}

class CsvWriter final : public TableWriter {
public:
    CsvWriter(const OutputUnits& units, bool band)
        : units_(units)
        , band_(band) {}

    void begin(std::string& out) override {
        out += row_keys(units_);
        out += band_ ? ",plus_sight_offset_mm,minus_sight_offset_mm\n" : "\n";
    }
    void row(std::string& out, const TableRow& row) override {
        append_csv_fields(out, row.row, units_);
        if (row.band) {
            out += ',';
            append_number(out, mark_offset(row.band->plus), "");
            out += ',';
            append_number(out, mark_offset(row.band->minus), "");
        }
        out += '\n';
    }
    void end(std::string&) override {}

private:
    OutputUnits units_;
    bool band_;
};

class JsonWriter final : public TableWriter {
public:
    explicit JsonWriter(const OutputUnits& units)
        : units_(units) {}

    void begin(std::string& out) override { out += '['; }
    void row(std::string& out, const TableRow& row) override {
        out += first_ ? "\n{" : ",\n{";
        first_ = false;
        append_json_members(out, row.row, units_);
        if (row.band) {
            out += ",\"plus_sight_offset_mm\":";
            append_number(out, mark_offset(row.band->plus), "null");
            out += ",\"minus_sight_offset_mm\":";
            append_number(out, mark_offset(row.band->minus), "null");
        }
        out += '}';
    }
    void end(std::string& out) override { out += "\n]\n"; }

private:
    OutputUnits units_;
    bool first_ = true;
};

class MarkdownWriter final : public TableWriter {
public:
    MarkdownWriter(const OutputUnits& units, bool band)
        : units_(units)
        , band_(band)
        , style_(interface_number_style()) {}

    void begin(std::string& out) override {
        const QString length = units_.length_name();
        const QString speed = units_.speed_name();
        std::vector<QString> columns{
            QCoreApplication::translate("cli", "Высота сброса, %1").arg(length),
            cli_text::column_angle(),
            QCoreApplication::translate("cli", "Скорость самолета, %1").arg(speed),
            QCoreApplication::translate("cli", "Время падения, с"),
            QCoreApplication::translate("cli", "Дальность по земле, %1").arg(length),
            QCoreApplication::translate("cli", "Угол упреждения, °"),
            QCoreApplication::translate("cli", "Угол упреждения, мил"),
            QCoreApplication::translate("cli", "Вынос прицела, мм")};
        if (band_) {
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
    void row(std::string& out, const TableRow& row) override {
        out += "| ";
        append_readable_fields(out, row.row, " | ", style_, units_);
        if (row.band) {
            out += " | " + readable_offset(row.band->plus.solution, style_);
            out += " | " + readable_offset(row.band->minus.solution, style_);
        }
        out += " |\n";
    }
    void end(std::string&) override {}

private:
    OutputUnits units_;
    bool band_;
    NumberStyle style_;
};

} // namespace

std::unique_ptr<TableWriter> table_writer(OutputFormat format, const OutputUnits& units,
                                          bool band) {
    switch (format) {
    case OutputFormat::json:
        return std::make_unique<JsonWriter>(units);
    case OutputFormat::md:
        return std::make_unique<MarkdownWriter>(units, band);
    case OutputFormat::csv:
    case OutputFormat::text:
        break;
    }
    return std::make_unique<CsvWriter>(units, band);
}

} // namespace stelovir
