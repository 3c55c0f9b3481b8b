#include "form/bomb_sight_view.h"

#include "form/focus_frame.h"
#include "surface/picture_size.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace stelovir {

BombSightView::BombSightView(const QImage& kept, const DisplayList& drawing, QWidget* parent)
    : QWidget(parent)
    , kept_(kept)
    , drawing_(drawing) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

const QImage& BombSightView::picture_at(qreal ratio) {
    if (ratio == 1)
        return kept_;
    if (!device_ || device_ratio_ != ratio) {
        device_ = std::make_unique<RasterSurface>(picture_size_at_ratio(ratio));
        device_ratio_ = ratio;
        device_generation_ = drawing_.generation() - 1;
    }
    if (device_generation_ != drawing_.generation()) {
        drawing_.replay(*device_);
        device_generation_ = drawing_.generation();
    }
    return device_->image();
}

// Each redraw draws the whole picture anew, and it is repainted whole.
void BombSightView::picture_changed() {
    update();
}

// Rectangle by rectangle: each a plain copy into the window, where the whole
// picture clipped to several rectangles would be blended pixel by pixel.
void BombSightView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QImage& picture = picture_at(ratio);
    for (const QRect& part : event->region())
        painter.drawImage(part, picture,
                          QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    // Over the picture's edge, on the screen only: the kept picture stays as drawn.
    draw_focus_frame(painter, *this);
}

} // namespace stelovir

namespace stelovir {

bool BombSightView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && tooltip_text_) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tooltip_text_(), this);
        return true;
    }
    return QWidget::event(event);
}

} // namespace stelovir
