#include "form/command_button.h"

#include <QKeyEvent>

namespace stelovir {

namespace {

bool is_enter(const QKeyEvent* event) {
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QKeyEvent as_space(const QKeyEvent* event) {
    return QKeyEvent(event->type(), Qt::Key_Space, event->modifiers(), QStringLiteral(" "),
                     event->isAutoRepeat(), event->count());
}

} // namespace

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (!is_enter(event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    QKeyEvent space = as_space(event);
    QPushButton::keyPressEvent(&space);
    event->setAccepted(space.isAccepted());
}

void CommandButton::keyReleaseEvent(QKeyEvent* event) {
    if (!is_enter(event)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    QKeyEvent space = as_space(event);
    QPushButton::keyReleaseEvent(&space);
    event->setAccepted(space.isAccepted());
}

} // namespace stelovir
