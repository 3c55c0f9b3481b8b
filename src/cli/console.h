#pragma once

#include "output/output_stream.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace stelovir {

// Exit statuses of the commands.
inline constexpr int exit_done = 0;
inline constexpr int exit_not_written = 1; // a file could not be written
inline constexpr int exit_usage = 2;       // a malformed call or a value the window rejects
inline constexpr int exit_no_display = 3;  // the window found no display to open on

// Writes "stelovir: message" and a line end to standard error.
void print_message(const QString& message);

// Writes bytes to the file at path (its bytes as given; "-" is standard
// output), whole or not at all, or to standard output without a path; on
// failure says why and returns exit_not_written.
int write_output(const QByteArray& bytes, const std::optional<std::string>& path);

// The same in two steps, for output written as it is made: the stream for
// path (standard output without one), then its commit, which says why it
// failed and returns exit_not_written, else exit_done.
OutputStream open_output(const std::optional<std::string>& path);
int finish_output(OutputStream& stream, const std::optional<std::string>& path);

// The program's own stream path names: standard output for none or "-",
// else what /dev/stdout, /dev/fd/N and the like name; nothing for a file.
std::optional<int> own_stream(const std::optional<std::string>& path);

// Whether output of a binary format ("PNG") may go where path names: not
// into a terminal, which would show it as garbage. When it may not, says
// so, offering example (a file name) instead.
bool binary_output_allowed(const std::optional<std::string>& path, const QString& format,
                           const QString& example);

} // namespace stelovir
