#include "form/repeated_key_guard.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace stelovir {

bool KeyRepeats::is_repeat(const QKeyEvent& key) {
    if (key.isAutoRepeat())
        return true;
    if (key.type() == QEvent::KeyRelease) {
        last_release_ = Release{key.key(), key.timestamp()};
        return false;
    }
    // A press of the key just released, at the same moment: no hand lets go
    // and presses again within a few milliseconds.
    constexpr quint64 same_moment_ms = 5;
    return last_release_ && last_release_->key == key.key() &&
           key.timestamp() >= last_release_->time &&
           key.timestamp() - last_release_->time <= same_moment_ms;
}

// Watches the whole application only while it has repeats to drop.
void RepeatedKeyGuard::swallow_repeats() {
    repeats_ = {};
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
    if (repeats_.is_repeat(*key))
        return true;
    if (type == QEvent::KeyPress) {
        QCoreApplication::instance()->removeEventFilter(this);
        watching_ = false;
    }
    return false;
}

} // namespace stelovir
