/*
 * Fills a style option from the bar's public getters, as QScrollBar's own initStyleOption is
 * protected, and asks the bar's style for the rectangle of the part.
 */
#include "scroll_bar_part.h"

#include <QStyleOptionSlider>

namespace stelovir::testing {

QRect scroll_bar_part(const QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    // Needed for the thumb and troughs to lie right on a bar whose larger value is at the top.
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

} // namespace stelovir::testing
