#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <optional>
#include <string_view>

namespace stelovir {

// The languages the interface speaks. Its texts are written in Russian, the
// default whatever the user's locale; English is a translation.
enum class Language { russian, english };

// The language a --lang value names: "ru" or "en", in any case; nothing for
// any other value.
std::optional<Language> language_named(std::string_view name);

// Installs the program's translation into the language into app: nothing for
// Russian, the embedded English translation for English. Returns an empty
// string when done, else what went wrong (the texts then stay Russian).
QString install_interface_language(QCoreApplication& app, Language language);

// The locale whose way of writing numbers the interface's texts follow: a
// decimal comma in Russian, a point in English.
QLocale interface_locale();

} // namespace stelovir
