#pragma once

class QPainter;
class QRect;
class QWidget;

namespace stelovir {

// Draws the platform style's focus frame for widget, when it has the
// keyboard focus: around rect (in painter's coordinates), or around the whole
// widget. Only the frame's edge is drawn, never a tint over what it encloses.
// The style decides whether it shows; most show it once the focus has moved
// by keyboard.
void draw_focus_frame(QPainter& painter, const QWidget& widget, const QRect& rect);
void draw_focus_frame(QPainter& painter, const QWidget& widget);

} // namespace stelovir
