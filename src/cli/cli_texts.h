#pragma once

#include <QString>

// The texts the command line shows in more than one place, and its help,
// each through the translator of the context "cli". A text used once is
// written where it is used, marked there for translation; the window's own
// messages for rejected numbers come from the fields' rules.
namespace stelovir::cli_text {

QString help(const QString& program);
QString version(const QString& version_number);
QString usage_hint(const QString& program);

// Calls the program cannot make sense of.
QString unknown_option(const QString& option);
QString missing_value(const QString& option);
QString repeated_option(const QString& option, long long times);

// A grid that is no grid; the value comes quoted.
QString bad_grid(const QString& option, const QString& value);
// A count of rows with its word: "1001 строка", "1002 строки", "1005 строк".
QString rows_counted(qint64 rows);

// A number the window's scroll bar rounds; the value comes quoted, with its
// unit.
QString rounded_by_bar(const QString& option, const QString& value, const QString& number);

// A file that could not be written, and why.
QString write_failed(const QString& path, const QString& reason);

// Column headings of both human-readable tables: Markdown and the card.
QString column_angle();
QString column_plus_offset();
QString column_minus_offset();

} // namespace stelovir::cli_text
