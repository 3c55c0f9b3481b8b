#include "form/wrapping_check_box.h"

#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace stelovir {

WrappingCheckBox::WrappingCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(parent)
    , caption_(new QLabel(caption, this)) {
    caption_->setWordWrap(true);
    caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(caption);
}

QString WrappingCheckBox::caption() const {
    return caption_->text();
}

void WrappingCheckBox::keep_caption_below(int row) {
    first_row_ = std::max(row, 0);
    place_caption();
}

void WrappingCheckBox::resizeEvent(QResizeEvent* event) {
    QCheckBox::resizeEvent(event);
    place_caption();
}

// The caption is centred on the box, as the indicator is, unless that puts
// it above its first row; then it starts there and the box grows to hold it.
void WrappingCheckBox::place_caption() {
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    const int left = indicator + spacing + 2;
    const int width = this->width() - left;
    const int needed = caption_->heightForWidth(width);
    const int centred_top = (height() - needed) / 2;
    if (first_row_ == 0 || centred_top >= first_row_) {
        caption_->setGeometry(left, 0, width, height());
        return;
    }
    // Centred between the first row and the bottom when that leaves room.
    const int grown = std::max(height(), first_row_ + needed);
    if (grown > height()) {
        resize(this->width(), grown); // comes back here through resizeEvent
        return;
    }
    caption_->setGeometry(left, first_row_, width, height() - first_row_);
}

} // namespace stelovir
