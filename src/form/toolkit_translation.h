#pragma once

#include <QCoreApplication>
#include <QString>

namespace stelovir {

// Installs Qt's own Russian translation (qtbase_ru.qm from the system's Qt
// translations) into app, whatever the user's locale, so that the menus and
// standard buttons the toolkit draws speak the window's language. Returns an
// empty string when it is installed, else what went wrong (the program then
// runs with the toolkit's English texts).
QString install_toolkit_translation(QCoreApplication& app);

} // namespace stelovir
