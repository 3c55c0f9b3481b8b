/*
 * Pairs the file name of each picture with the function that draws it, in one shared table.
 */
#include "resources/generator/image_set.h"

#include "resources/generator/art.h"

namespace stelovir {

const std::vector<ImageEntry>& image_set() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The entries hold function pointers, so building the table draws nothing; a picture is
    // made only when its draw is called.
    static const std::vector<ImageEntry> entries{
        {QStringLiteral("icon.png"), &draw_icon},
        {QStringLiteral("banner.png"), &draw_banner},
        {QStringLiteral("sight_revi.png"), &draw_sight_revi},
        {QStringLiteral("sight_mk3.png"), &draw_sight_mk3},
        {QStringLiteral("sight_mk8.png"), &draw_sight_mk8},
        {QStringLiteral("sight_type89.png"), &draw_sight_type89},
        {QStringLiteral("arrow_up.png"), &draw_arrow_up},
        {QStringLiteral("arrow_down.png"), &draw_arrow_down},
        {QStringLiteral("arrow_left.png"), &draw_arrow_left},
        {QStringLiteral("arrow_right.png"), &draw_arrow_right},
        {QStringLiteral("centre.png"), &draw_centre},
        {QStringLiteral("camera.png"), &draw_camera},
    };
    return entries;
}

} // namespace stelovir
