#include "form/bomb_sight_view.h"

#include "form/focus_frame.h"
#include "surface/picture_size.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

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
    paint_marks(painter);
    // Over the picture's edge, on the screen only: the kept picture stays as drawn.
    draw_focus_frame(painter, *this);
}

void BombSightView::set_marks(const PictureMarks& marks) {
    if (marks == marks_)
        return;
    marks_ = marks;
    update();
}

// A wash over the whole picture, and the lines in a box across its middle.
void BombSightView::paint_marks(QPainter& painter) const {
    if (marks_.wash == PictureMarks::Wash::none)
        return;
    const bool not_live = marks_.wash == PictureMarks::Wash::not_live;
    const QColor ink = not_live ? QColor(90, 90, 90) : QColor(200, 0, 0);
    painter.fillRect(rect(), not_live ? QColor(128, 128, 128, 90) : QColor(255, 0, 0, 40));
    if (not_live)
        painter.fillRect(rect(), QBrush(QColor(90, 90, 90, 110), Qt::BDiagPattern));
    if (marks_.lines.isEmpty())
        return;
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics first(bold);
    const QFontMetrics rest(font());
    int width = first.horizontalAdvance(marks_.lines.front());
    for (qsizetype i = 1; i < marks_.lines.size(); ++i)
        width = std::max(width, rest.horizontalAdvance(marks_.lines[i]));
    const int line_height = std::max(first.height(), rest.height());
    const QSize box(std::min(width + 24, this->width() - 8),
                    line_height * int(marks_.lines.size()) + 10);
    const QRect frame(QPoint((this->width() - box.width()) / 2, (height() - box.height()) / 2),
                      box);
    painter.setPen(QPen(ink, 2));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRect(frame);
    QRect line = frame.adjusted(8, 5, -8, 0);
    line.setHeight(line_height);
    for (qsizetype i = 0; i < marks_.lines.size(); ++i) {
        painter.setFont(i == 0 ? bold : font());
        painter.setPen(i == 0 ? ink : QColor(0, 0, 0));
        painter.drawText(
            line, Qt::AlignHCenter | Qt::AlignVCenter,
            (i == 0 ? first : rest).elidedText(marks_.lines[i], Qt::ElideRight, line.width()));
        line.translate(0, line_height);
    }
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
