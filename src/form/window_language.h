#pragma once

#include "language/interface_language.h"

#include <QCoreApplication>
#include <QString>

namespace stelovir {

// Installs the window's language into app, before the window is made. In
// Russian, the default, the program's texts are as written and Qt's own (menus,
// standard buttons) come from Qt's Russian translation; in English, the
// program's English translation is loaded and Qt's texts stay its own
// English. Returns an empty string when all is installed, else what is
// missing (the window then opens with what could be installed).
QString install_window_language(QCoreApplication& app, Language language);

} // namespace stelovir
