#include "form/repeated_key_guard.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace stelovir {

// Watches the whole application only while it has repeats to drop.
void RepeatedKeyGuard::swallow_repeats() {
    if (watching_)
        return;
    QCoreApplication::instance()->installEventFilter(this);
    watching_ = true;
}

bool RepeatedKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
        type == QEvent::ShortcutOverride) {
        if (static_cast<const QKeyEvent*>(event)->isAutoRepeat())
            return true;
        QCoreApplication::instance()->removeEventFilter(this);
        watching_ = false;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace stelovir
