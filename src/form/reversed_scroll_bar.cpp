/*
 * Mirrors the value within the range: from 0 to 10, a bar's own value of 3 shows as 7.
 */
#include "form/reversed_scroll_bar.h"

namespace stelovir {

ReversedScrollBar::ReversedScrollBar(int minimum, int maximum, int initial, QWidget* parent)
    : KeptScrollBar(Qt::Vertical, parent) {
    setRange(minimum, maximum);
    setSingleStep(1);
    setPageStep(1);
    setTracking(false);
    // Needs the range set first, as it mirrors about it, and comes before the connection, so the
    // initial value emits no scrollValueChanged.
    setScrollValue(initial);
    connect(this, &QScrollBar::valueChanged, this,
            [this] { emit scrollValueChanged(scrollValue()); });
}

} // namespace stelovir
