#pragma once

#include "sight/control_view.h"
#include "sight/sight_state.h"
#include "surface/surface.h"
#include "targets/outline_segment.h"

#include <array>
#include <span>
#include <string_view>

namespace stelovir {

// A reticle as the list of reticles names it, and the routine that draws it.
struct ReticleRoutine {
    std::string_view name;
    std::string_view short_name; // for links and the command line: "revi"
    void (*draw)(SightState& state, Surface& bomb_sight);
};

// A target as the list of targets names it, the routine that draws it and
// the outline it draws; the circle has no outline and takes no speed.
struct TargetRoutine {
    std::string_view name;
    std::string_view short_name; // "circle"
    void (*draw)(const SightState& state, const ControlView& controls, Surface& bomb_sight);
    std::span<const OutlineSegment> outline;
};

// Every reticle and target, in the order the window lists them. The names
// are the Russian ones, translated in the context "lists" where shown.
extern const std::array<ReticleRoutine, 4> reticle_routines;
extern const std::array<TargetRoutine, 3> target_routines;

// The entry named by the whole text, compared case-sensitively; nullptr when
// none is (the lists' texts can be typed into).
const ReticleRoutine* find_reticle(std::string_view name);
const TargetRoutine* find_target(std::string_view name);

// Whether a target of this name moves with the target speed: every outline,
// and a typed name that names none, so that the speed box stays at hand.
bool takes_target_speed(std::string_view name);

} // namespace stelovir
