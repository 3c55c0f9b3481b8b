#pragma once

#include <QRect>
#include <QScrollBar>
#include <QStyle>

namespace stelovir::testing {

// Where one part of a scroll bar lies (an arrow, the thumb, the groove, the
// trough on one side), in the bar's own coordinates, as its style lays it out
// for the bar's present range and value.
QRect scroll_bar_part(const QScrollBar* bar, QStyle::SubControl part);

} // namespace stelovir::testing
