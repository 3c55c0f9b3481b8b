#include "form/fixed_size.h"

#include <QEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>

namespace stelovir {

FixedSize::FixedSize(QWidget& window, QSize size)
    : QObject(&window)
    , window_(window)
    , size_(size) {
    window.setFixedSize(size);
    window.installEventFilter(this);
}

bool FixedSize::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize) {
        if (static_cast<QResizeEvent*>(event)->size() == size_)
            refused_ = 0;
        else if (refused_ < tries) {
            ++refused_;
            // After the resize has been taken, not inside it.
            QTimer::singleShot(0, &window_, [this] { window_.resize(size_); });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace stelovir
