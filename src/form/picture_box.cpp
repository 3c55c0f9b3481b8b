/*
 * Paints a picture unless a visible sibling in front overlaps it, then adds the focus frame of
 * whichever picture under the same parent has the focus. Gaining or losing focus repaints that
 * area of the parent, so overlapping pictures draw or drop their share of the frame. The parent is
 * used unchecked, so each picture needs one.
 */
#include "form/picture_box.h"

#include "form/focus_frame.h"

#include <QApplication>
#include <QPainter>

namespace stelovir {

PictureBox::PictureBox(QWidget* parent)
    : QLabel(parent) {}

// Siblings later among the parent's children lie in front.
bool PictureBox::covered_by_a_picture_in_front() const {
    const QObjectList& siblings = parentWidget()->children();
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
        const auto* front = qobject_cast<const PictureBox*>(siblings[i]);
        if (front && front->isVisible() && front->geometry().intersects(geometry()))
            return true;
    }
    return false;
}

void PictureBox::paintEvent(QPaintEvent* event) {
    if (!covered_by_a_picture_in_front())
        QLabel::paintEvent(event);
    QPainter painter(this);
    const auto* focused = qobject_cast<const PictureBox*>(QApplication::focusWidget());
    // The frame is shifted into this picture's coordinates: with the focused one at (30, 20) and
    // this one at (10, 5), it is drawn at (20, 15), clipped to this widget.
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
