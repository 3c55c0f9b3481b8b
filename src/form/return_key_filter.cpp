/*
 * Returns true for presses and releases of both Enter keys, which ends their delivery before the
 * watched object sees them; other events pass on.
 */
#include "form/return_key_filter.h"

#include <QKeyEvent>

namespace stelovir {

bool ReturnKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace stelovir
