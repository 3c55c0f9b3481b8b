#include "form/bomb_sight_view.h"

#include <QPainter>

namespace stelovir {

BombSightView::BombSightView(const QImage& picture, QWidget* parent)
    : QWidget(parent)
    , picture_(picture) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void BombSightView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

} // namespace stelovir
