#include "form/picture_box.h"

#include "form/focus_frame.h"

#include <QApplication>
#include <QPainter>

namespace stelovir {

void PictureBox::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    const auto* focused = qobject_cast<const PictureBox*>(QApplication::focusWidget());
    if (focused && focused->parentWidget() == parentWidget())
        draw_focus_frame(painter, *focused, focused->geometry().translated(-pos()));
}

// The pictures over this one show its frame as well.
void PictureBox::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    parentWidget()->update(geometry());
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    parentWidget()->update(geometry());
}

} // namespace stelovir
