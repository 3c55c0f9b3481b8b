#pragma once

#include <QString>

// Every text the command line shows, in one place, each through the
// translator of the context "cli". The window's own messages for rejected
// numbers come from the fields' rules, in their own context.
namespace stelovir::cli_text {

QString help(const QString& program);
QString version(const QString& version_number);
QString usage_hint(const QString& program);

// Calls the program cannot make sense of.
QString unknown_option(const QString& option);
QString unknown_command(const QString& word);
QString unexpected_argument(const QString& word);
QString missing_value(const QString& option);
QString unexpected_value(const QString& option);
QString repeated_option(const QString& option, long long times);
QString option_not_for_command(const QString& option, const QString& command);
QString option_needs_command(const QString& option);
QString output_needed(const QString& command);

// Values that are given but refused; a value comes quoted, with its unit.
QString rejected_value(const QString& option, const QString& value, const QString& message);
QString rejected_grid_value(const QString& option, const QString& grid, const QString& value,
                            const QString& message);
QString bad_scale(const QString& value);
QString bad_reticle(const QString& value);
QString bad_target(const QString& value);
QString bad_errors(const QString& value);
QString bad_center(const QString& value);
QString bad_dpi(const QString& value);
QString dpi_needs_raster();
QString bad_page(const QString& value);
QString unknown_language(const QString& value);
QString bad_picture_extension(const QString& path);
QString bad_card_extension(const QString& path);
QString bad_grid(const QString& option, const QString& value);
QString reversed_grid(const QString& option, const QString& value);
QString bad_grid_step(const QString& option, const QString& value);
QString grid_too_large(const QString& option, const QString& value);
QString grid_not_here(const QString& option, const QString& value, const QString& command);
// "1 001 строка", "1 002 строки", "1 005 строк".
QString rows_counted(qint64 rows);

// Notes on values the window takes differently from how they are written.
QString read_as(const QString& option, const QString& value, const QString& number);
QString rounded_by_bar(const QString& option, const QString& value, const QString& number);

// Failures of the work itself.
QString write_failed(const QString& path, const QString& reason);
QString not_encoded(const QString& format);
QString card_text_too_wide(const QString& text);

// Titles of the drawings written.
QString picture_title(const QString& height, const QString& angle, const QString& speed);
QString card_document_title(const QString& height, const QString& angle, const QString& speed);

// The program's name, as a document's creator names it.
QString program_name();

// The kneeboard card.
QString card_title();
QString card_inputs_heading();
QString card_solution_heading();
QString card_table_continued();
QString card_page_number(int page, int pages);
QString input_scale();
QString input_scale_value(const QString& percent);
QString input_reticle();
QString input_target();
QString input_errors();
QString input_center();
QString input_center_value(const QString& x, const QString& y);
QString labelled(const QString& label, const QString& value);
QString nothing_chosen();
QString not_counted();

// Column headings of the human-readable tables: Markdown and the card.
QString column_angle();
QString column_plus_offset();
QString column_minus_offset();

} // namespace stelovir::cli_text
