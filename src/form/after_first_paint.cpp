#include "form/after_first_paint.h"

#include <QEvent>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace stelovir {

namespace {

constexpr int latest_ms = 500;

} // namespace

AfterFirstPaint::AfterFirstPaint(QWidget& window, std::function<void()> work)
    : QObject(&window)
    , window_(window)
    , work_(std::move(work)) {
    window.installEventFilter(this);
    QTimer::singleShot(latest_ms, this, &AfterFirstPaint::run);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Paint) {
        window_.removeEventFilter(this);
        // Queued: the paint is flushed to the screen before the event loop
        // turns again.
        QMetaObject::invokeMethod(this, &AfterFirstPaint::run, Qt::QueuedConnection);
    }
    return false;
}

void AfterFirstPaint::run() {
    if (!work_)
        return;
    window_.removeEventFilter(this);
    const std::function<void()> work = std::exchange(work_, nullptr);
    work();
    deleteLater();
}

} // namespace stelovir
