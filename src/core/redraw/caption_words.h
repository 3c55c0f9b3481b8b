#pragma once

#include "surface/translatable.h"

#include <array>
#include <string>

namespace stelovir {

// The data caption's four lines are each a label, a number and a unit:
// " Высота сброса: " + " 400 " + " м". These are the words around the
// numbers, in the order of the lines.
struct CaptionWords {
    std::array<std::string, 4> before; // " Высота сброса: "
    std::array<std::string, 4> after;  // " м"
};

// The lines' labels and units as written, marked for translation in the
// context "caption": release height, dive angle, aircraft speed, target speed.
inline constexpr std::array<const char*, 4> caption_labels{
    STELOVIR_TRANSLATABLE("caption", "Высота сброса:"),
    STELOVIR_TRANSLATABLE("caption", "Угол пикирования:"),
    STELOVIR_TRANSLATABLE("caption", "Скорость самолета:"),
    STELOVIR_TRANSLATABLE("caption", "Скорость цели:")};
inline constexpr std::array<const char*, 4> caption_units{
    STELOVIR_TRANSLATABLE("caption", "м"), STELOVIR_TRANSLATABLE("caption", "град"),
    STELOVIR_TRANSLATABLE("caption", "км/ч"), STELOVIR_TRANSLATABLE("caption", "км/ч")};

// Gives a label or a unit, as written above, in the interface's language.
using ShownCaptionText = std::string (*)(const char* written);

// The labels and units spaced as the caption spaces them, each as shown
// gives it; without shown, as written, in Russian.
CaptionWords caption_words(ShownCaptionText shown = nullptr);
// The same for labels and units already in the language shown, in the
// order of caption_labels and caption_units.
CaptionWords caption_words(const std::array<std::string, 4>& labels,
                           const std::array<std::string, 4>& units);

} // namespace stelovir
