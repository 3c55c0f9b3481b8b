#include "form/repeated_key_guard.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace stelovir {

// Watches the whole application only while it has repeats to drop.
void RepeatedKeyGuard::swallow_repeats() {
    last_release_.reset();
    if (watching_)
        return;
    QCoreApplication::instance()->installEventFilter(this);
    watching_ = true;
}

bool RepeatedKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->isAutoRepeat())
        return true;
    if (type == QEvent::KeyRelease) {
        last_release_ = Release{key->key(), key->timestamp()};
        return false;
    }
    // A repeat comes as a release and a press at the same moment; one the
    // platform failed to mark (it may, when busy) is dropped all the same.
    constexpr quint64 same_moment_ms = 5;
    if (last_release_ && last_release_->key == key->key() &&
        key->timestamp() - last_release_->time <= same_moment_ms)
        return true;
    if (type == QEvent::KeyPress) {
        QCoreApplication::instance()->removeEventFilter(this);
        watching_ = false;
    }
    return false;
}

} // namespace stelovir
