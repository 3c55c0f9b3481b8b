#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

namespace stelovir {

// What a poppler tool (pdftotext, pdfinfo, ...) printed: its answer on
// standard output, its complaints about the file ("Syntax Error: ...") on
// standard error.
struct PopplerAnswer {
    QString out;
    QString err;
};

// A poppler tool's answer, or nothing when the tool is not installed.
inline std::optional<PopplerAnswer> poppler_run(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return PopplerAnswer{QString::fromUtf8(process.readAllStandardOutput()),
                         QString::fromUtf8(process.readAllStandardError())};
}

// The same, its standard output alone.
inline std::optional<QString> poppler(const QString& tool, const QStringList& arguments) {
    const std::optional<PopplerAnswer> answer = poppler_run(tool, arguments);
    return answer ? std::optional<QString>(answer->out) : std::nullopt;
}

} // namespace stelovir
