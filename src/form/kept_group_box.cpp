#include "form/kept_group_box.h"

#include <QPaintEvent>
#include <QPainter>

namespace stelovir {

KeptGroupBox::KeptGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent) {
    // It paints every pixel, the window's background beneath it included:
    // the window needs no repaint under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QByteArray KeptGroupBox::look() const {
    LookBytes look;
    look << size() << devicePixelRatioF() << title() << isEnabled() << palette().cacheKey()
         << font().key() << style();
    return look.bytes();
}

void KeptGroupBox::paintEvent(QPaintEvent* event) {
    const QByteArray now = look();
    {
        QPainter painter(this);
        if (kept_.draw(painter, rect(), now))
            return;
        painter.fillRect(event->rect(), palette().brush(QPalette::Window));
    }
    QGroupBox::paintEvent(event);
    QPainter painted(this);
    kept_.keep(painted, rect(), now);
}

} // namespace stelovir
