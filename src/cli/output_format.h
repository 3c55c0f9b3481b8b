#pragma once

#include "cli/invocation.h"
#include "cli/units.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <string_view>
#include <variant>

namespace stelovir {

enum class OutputFormat { text, csv, json, md };
enum class PictureFormat { bmp, png, svg, pdf };

// The format --format names, in any letter case, among those the command
// writes (the first of them without --format); else the message naming them.
std::variant<OutputFormat, QString> read_format(const Invocation& invocation,
                                                std::initializer_list<OutputFormat> offered);

// The same for a picture: the format --format names, nothing without it.
std::variant<std::optional<PictureFormat>, QString>
read_picture_format(const Invocation& invocation);

// The picture format a file name's extension names, in any letter case.
std::optional<PictureFormat> picture_format_of(const std::string& path);
std::string_view format_name(PictureFormat format);

// The units --units names, metric or imperial in any letter case; metric
// without it.
std::variant<UnitSystem, QString> read_unit_system(const Invocation& invocation);

// How a command writes its answers: its --format among those offered, and
// its --units; nothing, after telling why on standard error, when either is
// refused.
struct OutputChoice {
    OutputFormat format;
    OutputUnits units;
};
std::optional<OutputChoice> take_output_choice(const Invocation& invocation,
                                               std::initializer_list<OutputFormat> offered);

// Whether a value names the word, in any letter case, blanks around it
// aside.
bool names(std::string_view value, std::string_view word);

} // namespace stelovir
