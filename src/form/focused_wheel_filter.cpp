#include "form/focused_wheel_filter.h"

#include <QEvent>
#include <QWidget>

namespace stelovir {

bool FocusedWheelFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        const auto* control = qobject_cast<const QWidget*>(watched);
        if (control && !control->hasFocus()) {
            // Ignored and kept from the control: the toolkit passes it on to the parent.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace stelovir
