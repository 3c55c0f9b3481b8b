#include "language/interface_language.h"

#include <QTranslator>

#include <memory>

namespace stelovir {

std::optional<Language> language_named(std::string_view name) {
    const QString written =
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower();
    if (written == QLatin1String("ru"))
        return Language::russian;
    if (written == QLatin1String("en"))
        return Language::english;
    return std::nullopt;
}

QString install_interface_language(QCoreApplication& app, Language language) {
    if (language == Language::russian)
        return {};
    // Built from translations/stelovir_en.ts and embedded in the program.
    const QString file = QStringLiteral(":/i18n/stelovir_en.qm");
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file))
        return QStringLiteral("the English translation (%1) is missing; the texts stay Russian")
            .arg(file);
    translator->setParent(&app);
    QCoreApplication::installTranslator(translator.release());
    return {};
}

QLocale interface_locale() {
    //: The name of the locale whose way of writing numbers the texts follow.
    return QLocale(QCoreApplication::translate("language", "ru_RU"));
}

} // namespace stelovir
