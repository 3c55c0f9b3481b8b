/*
 * Prints the four caption lines from the input texts, each passed through read_number() and
 * print_number(), so the caption shows the number as read, not as typed.
 */
#include "redraw/sight_data.h"

#include "surface/number_text.h"

#include <string>

namespace stelovir {

namespace {
std::string caption_line(const char* label, const std::string& text, const char* unit) {
    return label + print_number(read_number(text)) + unit;
}
} // namespace

void sight_data(const ControlView& controls, Surface& bomb_sight) {
    // Print continues from the current point, so the caption first moves to the corner.
    bomb_sight.CurrentX(0);
    bomb_sight.CurrentY(0);
    bomb_sight.Print(caption_line(" Высота сброса: ", controls.Text1, " м"));
    bomb_sight.Print(caption_line(" Угол пикирования: ", controls.Text2, " град"));
    bomb_sight.Print(caption_line(" Скорость самолета: ", controls.Text3, " км/ч"));
    bomb_sight.Print(caption_line(" Скорость цели: ", controls.Text7, " км/ч"));
}

} // namespace stelovir
