#pragma once

#include "inputs/number_field.h"
#include "sight/startup_values.h"
#include "surface/translatable.h"

#include <optional>
#include <string>

namespace stelovir::fields {

// The window's number boxes and their rules, one home for the window's
// handlers, the command line and the page: Text1 to Text3 with their scroll
// bars, Text4 to Text6 for the error band.
inline constexpr NumberField drop_height{
    .sets = BoxMember::drop_height,
    .unit = MemberUnit::as_typed,
    .low = 99,
    .low_included = false,
    .high = 3001,
    .message = STELOVIR_TRANSLATABLE("inputs", "Диапазон значений от 100 до 3000"),
    .put_back = startup::drop_height,
    .bar_minimum = 1,
    .bar_maximum = 3000};
inline constexpr NumberField dive_angle{
    .sets = BoxMember::dive_angle,
    .unit = MemberUnit::degrees_to_radians,
    .low = 0,
    .low_included = false,
    .high = 91,
    .message = STELOVIR_TRANSLATABLE("inputs", "Диапазон значений от 1 до 90"),
    .put_back = startup::dive_angle,
    .restores_after_put_back = true,
    .bar_minimum = 1,
    .bar_maximum = 90,
    .live_decimals = 1};
inline constexpr NumberField plane_speed{
    .sets = BoxMember::plane_speed,
    .unit = MemberUnit::as_typed,
    .low = 99,
    .low_included = false,
    .high = 701,
    .message = STELOVIR_TRANSLATABLE("inputs", "Диапазон значений от 100 до 700"),
    .put_back = startup::plane_speed,
    .bar_minimum = 1,
    .bar_maximum = 800};
inline constexpr NumberField err_height{
    .sets = BoxMember::err_height,
    .unit = MemberUnit::as_typed,
    .low = 0,
    .low_included = true,
    .high = 101,
    .message = STELOVIR_TRANSLATABLE("inputs", "Диапазон значений от 0 до 100"),
    .put_back = startup::error};
inline constexpr NumberField err_angle{
    .sets = BoxMember::err_angle,
    .unit = MemberUnit::degrees_to_radians,
    .low = 0,
    .low_included = true,
    .high = 11,
    .message = STELOVIR_TRANSLATABLE("inputs", "Диапазон значений от 0 до 10"),
    .put_back = startup::error};
// Stored in single precision and tested after rounding; a number too large
// for it becomes an infinity and is rejected.
inline constexpr NumberField err_speed{
    .sets = BoxMember::err_speed,
    .unit = MemberUnit::single_precision,
    .low = 0,
    .low_included = true,
    .high = 101,
    .message = STELOVIR_TRANSLATABLE("inputs", "Диапазон значений от 0 до 100"),
    .put_back = startup::error};

} // namespace stelovir::fields

namespace stelovir::scale {

// The scale bar: positions 1 to 40, the label (Label8) showing five times
// the position, as per cent.
inline constexpr int bar_minimum = 1;
inline constexpr int bar_maximum = 40;

constexpr int label_percent(int bar) {
    return bar * 100 / 20;
}

// What the Change handler of the scale bar does for its new position, in
// this order: label is put into Label8, sight_scale is stored, the picture
// is redrawn.
struct ScaleChange {
    std::string label;
    double sight_scale = 0;
};
ScaleChange scale_changed(int bar);

// The bar position whose label shows percent; nothing when none does.
constexpr std::optional<int> bar_for_percent(long long percent) {
    for (int bar = bar_minimum; bar <= bar_maximum; ++bar)
        if (label_percent(bar) == percent)
            return bar;
    return std::nullopt;
}

} // namespace stelovir::scale
