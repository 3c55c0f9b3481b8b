#include "redraw/routine_table.h"

#include "reticles/sight_mk3.h"
#include "reticles/sight_mk8.h"
#include "reticles/sight_revi.h"
#include "reticles/sight_type89.h"
#include "surface/translatable.h"
#include "targets/akagi_outline.h"
#include "targets/t34_outline.h"
#include "targets/trg_avianosec_akagi.h"
#include "targets/trg_circle.h"
#include "targets/trg_t34.h"

#include <algorithm>

namespace stelovir {

constinit const std::array<ReticleRoutine, 4> reticle_routines{{
    {.name = STELOVIR_TRANSLATABLE("lists", "Revi"), .short_name = "revi", .draw = Sight_revi},
    {.name = STELOVIR_TRANSLATABLE("lists", "MK3"),
     .short_name = "mk3",
     .draw = [](SightState& s, Surface& b) { sight_mk3(s, b); }},
    {.name = STELOVIR_TRANSLATABLE("lists", "MK8"),
     .short_name = "mk8",
     .draw = [](SightState& s, Surface& b) { sight_mk8(s, b); }},
    {.name = STELOVIR_TRANSLATABLE("lists", "Тип 89"),
     .short_name = "type89",
     .draw = [](SightState& s, Surface& b) { sight_type89(s, b); }},
}};

constinit const std::array<TargetRoutine, 3> target_routines{{
    {.name = STELOVIR_TRANSLATABLE("lists", "Круг"),
     .short_name = "circle",
     .draw = [](const SightState& s, const ControlView&, Surface& b) { trg_circle(s, b); },
     .outline = {}},
    {.name = STELOVIR_TRANSLATABLE("lists", "Танк Т-34"),
     .short_name = "tank",
     .draw = trg_t34,
     .outline = t34_outline},
    {.name = STELOVIR_TRANSLATABLE("lists", "Авианосец Акаги"),
     .short_name = "carrier",
     .draw = trg_avianosec_AKAGI,
     .outline = akagi_outline},
}};

namespace {
template <typename Table> auto find_named(const Table& table, std::string_view name) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [name](const auto& entry) { return entry.name == name; });
    return found == table.end() ? nullptr : &*found;
}
} // namespace

const ReticleRoutine* find_reticle(std::string_view name) {
    return find_named(reticle_routines, name);
}

const TargetRoutine* find_target(std::string_view name) {
    return find_named(target_routines, name);
}

bool takes_target_speed(std::string_view name) {
    const TargetRoutine* target = find_target(name);
    return target == nullptr || !target->outline.empty();
}

} // namespace stelovir
