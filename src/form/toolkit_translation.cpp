/*
 * Loads Qt's Russian texts and installs them for the application. If loading fails, nothing is
 * installed, the translator is freed and the returned message names the folder searched.
 */
#include "form/toolkit_translation.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace stelovir {

QString install_toolkit_translation(QCoreApplication& app) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                          QStringLiteral("_"), folder))
        return QStringLiteral("Qt's Russian translation (qtbase_ru.qm) is not in %1; "
                              "the toolkit's own texts stay English")
            .arg(QDir::toNativeSeparators(folder));
    // Installing a translator does not hand over its ownership, and it must live as long as it is
    // in use. The application becomes its parent before release() gives up the pointer.
    translator->setParent(&app);
    QCoreApplication::installTranslator(translator.release());
    return {};
}

} // namespace stelovir
