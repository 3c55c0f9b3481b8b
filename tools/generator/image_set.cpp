/*
 * Builds a flat work list that ties each output file name to a draw function and the scale to call
 * it with. The list is made on the first call of image_set() and kept from then on, so the
 * returned reference stays valid while the program runs.
 */
#include "generator/image_set.h"

#include "generator/art.h"

#include <utility>

namespace stelovir {

namespace {

std::vector<ImageEntry> all_entries() {
    const std::pair<const char*, QImage (*)(double)> pictures[] = {
        {"icon", &draw_icon},
        {"banner", &draw_banner},
        {"sight_revi", &draw_sight_revi},
        {"sight_mk3", &draw_sight_mk3},
        {"sight_mk8", &draw_sight_mk8},
        {"sight_type89", &draw_sight_type89},
        {"arrow_up", &draw_arrow_up},
        {"arrow_down", &draw_arrow_down},
        {"arrow_left", &draw_arrow_left},
        {"arrow_right", &draw_arrow_right},
        {"centre", &draw_centre},
        {"camera", &draw_camera},
    };
    std::vector<ImageEntry> entries;
    for (const auto& [name, draw] : pictures) {
        const QString base = QString::fromLatin1(name);
        entries.push_back({base + QStringLiteral(".png"), draw, 1.0});
        entries.push_back({base + QStringLiteral("@2x.png"), draw, 2.0});
    }
    // The divisor is a double to keep the fraction: 24 pixels give scale 0.75, where whole-number
    // division would give 0.
    for (const int pixels : {16, 24, 48, 128, 256})
        entries.push_back({QStringLiteral("icon_%1.png").arg(pixels), &draw_icon, pixels / 32.0});
    return entries;
}

} // namespace

const std::vector<ImageEntry>& image_set() {
    static const std::vector<ImageEntry> entries = all_entries();
    return entries;
}

} // namespace stelovir
