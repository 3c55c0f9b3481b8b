#pragma once

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace stelovir::testing {

// The name of the locale decimal_comma_locale() builds.
inline const QString decimal_comma_locale_name = QStringLiteral("ru_RU.UTF-8");

// Builds the Russian locale, which writes numbers with a decimal comma, into
// folder with localedef, for a program run with LOCPATH=folder and
// LC_ALL=ru_RU.UTF-8. Returns why it could not (no localedef, no locale
// sources: Debian's locales package), empty when it is built.
inline QString build_decimal_comma_locale(const QString& folder) {
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (localedef.isEmpty())
        return QStringLiteral("localedef is not installed");
    QProcess process;
    process.start(localedef,
                  {"-i", "ru_RU", "-f", "UTF-8", QDir(folder).filePath(decimal_comma_locale_name)});
    if (!process.waitForFinished(120000))
        return QStringLiteral("localedef did not finish");
    // localedef warns and still builds; the folder tells.
    if (!QDir(QDir(folder).filePath(decimal_comma_locale_name)).exists())
        return QStringLiteral("localedef could not build ru_RU (Debian package locales): ") +
               QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}

} // namespace stelovir::testing
