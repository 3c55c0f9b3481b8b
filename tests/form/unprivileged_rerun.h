#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QTest>

#include <unistd.h>

namespace stelovir::testing {

// Root passes every permission check, so a case about permissions proves
// nothing as root. As root, runs the current test function's current row
// again in a child of this test program as the unprivileged user nobody, and
// gives its report when it did not pass that row; an empty string when it
// did. Not root, returns nothing to say: the row runs where it is.
inline bool running_as_root() {
    return ::geteuid() == 0;
}

inline QString failure_as_unprivileged_user() {
    const QString row =
        QStringLiteral("%1:%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                    QString::fromUtf8(QTest::currentDataTag()));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setWorkingDirectory(QStringLiteral("/"));
    child.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                 QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(), row});
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        return QStringLiteral("the run as nobody did not end");
    }
    const QString report = QString::fromUtf8(child.readAll());
    // The row must have run and passed there, not been skipped.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
        !report.contains(QStringLiteral("PASS   : ")) || report.contains(QStringLiteral("SKIP")))
        return report.isEmpty() ? QStringLiteral("setpriv did not run") : report;
    return {};
}

} // namespace stelovir::testing

// In a permission case: as root, the row runs as nobody and its result is
// this row's; else it goes on here.
#define STELOVIR_RUN_UNPRIVILEGED()                                                                \
    do {                                                                                           \
        if (stelovir::testing::running_as_root()) {                                                \
            const QString failure = stelovir::testing::failure_as_unprivileged_user();             \
            QVERIFY2(failure.isEmpty(), qPrintable(failure));                                      \
            return;                                                                                \
        }                                                                                          \
    } while (false)
