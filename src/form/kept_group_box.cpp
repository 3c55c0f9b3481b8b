#include "form/kept_group_box.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>

namespace stelovir {

KeptGroupBox::KeptGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent) {
    // It paints every pixel, the window's background beneath it included:
    // the window needs no repaint under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

KeptGroupBox::Look KeptGroupBox::look() const {
    return {size(), devicePixelRatioF(), title(), isEnabled(), palette().cacheKey(), font().key(),
            style()};
}

void KeptGroupBox::paintEvent(QPaintEvent* event) {
    const Look now = look();
    if (!kept_.isNull() && now == kept_look_) {
        QPainter painter(this);
        for (const QRect& part : event->region())
            painter.drawImage(
                part, kept_,
                QRectF(QPointF(part.topLeft()) * now.ratio, QSizeF(part.size()) * now.ratio));
        return;
    }
    {
        QPainter background(this);
        background.fillRect(event->rect(), palette().brush(QPalette::Window));
    }
    QGroupBox::paintEvent(event);
    // Painted whole, before the controls on it: keep what the window now holds
    // there, pixel for pixel.
    kept_ = QImage();
    if (!event->region().contains(rect()))
        return;
    QBackingStore* store = window()->backingStore();
    const auto* painted = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    if (!painted)
        return;
    const QRect area(mapTo(window(), QPoint()) * now.ratio, now.size * now.ratio);
    if (!painted->rect().contains(area))
        return;
    kept_ = painted->copy(area);
    kept_.setDevicePixelRatio(now.ratio);
    kept_look_ = now;
}

} // namespace stelovir
