#include "form/focus_frame.h"

#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace stelovir {

void draw_focus_frame(QPainter& painter, const QWidget& widget, const QRect& rect) {
    if (!widget.hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    option.backgroundColor = widget.palette().color(widget.backgroundRole());
    // Two pixels wide, the style's frame drawn twice, one inside the other:
    // it stays clear on a large picture.
    constexpr int edge = 2;
    painter.save();
    painter.setClipRegion(QRegion(rect) - QRegion(rect.adjusted(edge, edge, -edge, -edge)),
                          Qt::IntersectClip);
    for (int inset = 0; inset < edge; ++inset) {
        option.rect = rect.adjusted(inset, inset, -inset, -inset);
        widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
    }
    painter.restore();
}

void draw_focus_frame(QPainter& painter, const QWidget& widget) {
    draw_focus_frame(painter, widget, widget.rect());
}

} // namespace stelovir
