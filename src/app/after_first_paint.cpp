#include "app/after_first_paint.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace stelovir {

AfterFirstPaint::AfterFirstPaint(QWidget& window, std::function<void()> work)
    : QObject(&window)
    , work_(std::move(work)) {
    window.installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Queued: the paint is flushed to the screen before the event loop
        // turns again.
        QMetaObject::invokeMethod(
            this,
            [this] {
                work_();
                deleteLater();
            },
            Qt::QueuedConnection);
    }
    return false;
}

} // namespace stelovir
