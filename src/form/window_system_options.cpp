/*
 * Sets QT_XCB_NO_MITSHM to 1 unless it already exists, even with an empty value.
 */
#include "form/window_system_options.h"

#include <QByteArray>
#include <QtGlobal>

namespace stelovir {

void set_window_system_options() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

} // namespace stelovir
