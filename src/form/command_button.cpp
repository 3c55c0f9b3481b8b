/*
 * Hands Return and Enter to QPushButton as Space, on the press and on the release alike, so the
 * base class's own Space handling does the pressing and clicking. Other keys pass through
 * unchanged. The glyph's path is kept so that the icon can be made again when the palette changes.
 */
#include "form/command_button.h"

#include "form/window_pictures.h"

#include <QKeyEvent>

namespace stelovir {

namespace {

// The keys that press the button: Space, Return and Enter, on their own.
bool presses(const QKeyEvent* event) {
    const int key = event->key();
    // The keypad's Enter arrives with KeypadModifier set, so that flag is masked out; Shift+Return
    // still fails the test.
    return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

void CommandButton::set_glyph(const QString& path) {
    glyph_ = path;
    setIcon(window_glyph(glyph_, palette()));
}

void CommandButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange && !glyph_.isEmpty())
        setIcon(window_glyph(glyph_, palette()));
    QPushButton::changeEvent(event);
}

void CommandButton::as_space(QKeyEvent* event, bool repeat) {
    QKeyEvent space(event->type(), Qt::Key_Space, event->modifiers(), QStringLiteral(" "), repeat,
                    event->count());
    if (event->type() == QEvent::KeyPress)
        QPushButton::keyPressEvent(&space);
    else
        QPushButton::keyReleaseEvent(&space);
    // The base class accepts or ignores the copy, so its answer is carried back to the real event,
    // which decides whether the parent gets the key.
    event->setAccepted(space.isAccepted());
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (presses(event))
        as_space(event, repeats_.is_repeat(*event));
    else
        QPushButton::keyPressEvent(event);
}

void CommandButton::keyReleaseEvent(QKeyEvent* event) {
    if (presses(event))
        as_space(event, repeats_.is_repeat(*event));
    else
        QPushButton::keyReleaseEvent(event);
}

} // namespace stelovir
