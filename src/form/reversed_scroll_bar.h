#pragma once

#include "form/kept_scroll_bar.h"

namespace stelovir {

// A vertical scroll bar whose larger value is at the top: the upper arrow
// raises the value by one and the lower arrow lowers it. The bar's own value
// runs top to bottom as usual; scrollValue() is the value the user sees.
// Dragging the thumb changes the value once, when it is released.
class ReversedScrollBar final : public KeptScrollBar {
    Q_OBJECT
public:
    ReversedScrollBar(int minimum, int maximum, int initial, QWidget* parent);

    int scrollValue() const { return maximum() + minimum() - value(); }
    // Raises Change at once when the value differs from the current one.
    void setScrollValue(int v) { setValue(maximum() + minimum() - v); }

signals:
    void scrollValueChanged(int value);
};

} // namespace stelovir
