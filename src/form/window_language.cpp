/*
 * Sends Russian to Qt's own translation and English to the program's, returning that call's
 * message.
 */
#include "form/window_language.h"

#include "form/toolkit_translation.h"

namespace stelovir {

QString install_window_language(QCoreApplication& app, Language language) {
    if (language == Language::russian)
        return install_toolkit_translation(app);
    return install_interface_language(app, language);
}

} // namespace stelovir
