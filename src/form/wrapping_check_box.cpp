#include "form/wrapping_check_box.h"

#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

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

void WrappingCheckBox::resizeEvent(QResizeEvent* event) {
    QCheckBox::resizeEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    const int left = indicator + spacing + 2;
    caption_->setGeometry(left, 0, width() - left, height());
}

} // namespace stelovir
