#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace stelovir::testing {

struct ProgramRun {
    int exit_code = -1; // -1: it crashed or did not end
    QByteArray out;
    QString err;
};

// Runs the program with a command line and no display. A platform that does
// not exist is named for the toolkit, so that anything that would open the
// window, or start a GUI where none is needed, ends the run instead of passing
// unnoticed; the commands that draw choose their platform themselves.
// settings are further environment variables, as NAME=VALUE.
inline ProgramRun run_program(const QString& program, const QStringList& arguments,
                              const QString& directory = {}, const QStringList& settings = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : settings)
        environment.insert(setting.section(QLatin1Char('='), 0, 0),
                           setting.section(QLatin1Char('='), 1));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!directory.isEmpty())
        process.setWorkingDirectory(directory);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace stelovir::testing
