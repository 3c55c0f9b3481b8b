#pragma once

#include "live/source.h"
#include "live/source_name.h"

#include <QString>

#include <cstdint>

// The texts of the live command, through the translator of the context
// "cli".
namespace stelovir::live_text {

// stelovir live --help: the call, the sources and how to set a simulator up.
QString help(const QString& program);
// The paragraph of the program's own help that points to it.
QString help_summary(const QString& program);

QString source_name_error(const QString& written, live::SourceNameError error);
QString open_failure(const QString& written, const live::OpenFailure& failure);
QString listening(const QString& source, const QString& endpoint);

// A line of a CSV source that could not be read.
QString line_rejected(const live::LineRejection& rejection);

// What a contradiction is, and that it is not believed; and that it ended.
QString contradiction_began(const QString& source, std::uint8_t contradiction);
QString contradiction_ended(const QString& source, std::uint8_t contradiction);

QString first_dropped(const QString& source, const QString& why);
QString why_wrong_size();
QString why_wrong_format();
QString why_bad_values();
QString why_out_of_order();
QString why_other_sender();

// The counts at the end: samples taken and what was dropped; for a line
// source, the lines read and those that could not be.
QString summary(const QString& source, const live::Counters& counters, bool lines);
// Reading a CSV source stopped on an error.
QString read_failed(const QString& source, int error);

// The states of a sample, as the text format tells them.
QString checking();
QString paused();
QString out_of_range(const QStringList& which);

} // namespace stelovir::live_text
