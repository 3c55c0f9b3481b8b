#include "form/bomb_sight_view.h"

#include "form/focus_frame.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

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
        device_ = std::make_unique<RasterSurface>(
            static_cast<int>(std::ceil(kept_.width() * ratio)),
            static_cast<int>(std::ceil(kept_.height() * ratio)), pixels_per_mm_at_96_dpi * ratio);
        device_ratio_ = ratio;
        device_generation_ = drawing_.generation() - 1;
    }
    if (device_generation_ != drawing_.generation()) {
        drawing_.replay(*device_);
        device_generation_ = drawing_.generation();
    }
    return device_->image();
}

void BombSightView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    painter.drawImage(QRectF(0, 0, kept_.width(), kept_.height()), picture_at(ratio));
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
