#pragma once

#include <cmath>
#include <numbers>

namespace stelovir {

// A whole turn as the drawing calls pass it: angles arrive in single precision.
inline constexpr double arc_full_turn = static_cast<float>(2 * std::numbers::pi);

// Where an arc from angle start to angle end begins, within one turn, and
// how far it runs counter-clockwise, as the Surface defines an arc: an end
// below the start wraps through 0; equal ends mark only their point (a sweep
// of 0); other ends a whole turn apart run the whole turn.
struct ArcSweep {
    double start = 0;
    double sweep = 0;
    bool full() const { return sweep == arc_full_turn; }
};

inline ArcSweep arc_sweep(double start, double end) {
    double s = std::fmod(start, arc_full_turn);
    double e = std::fmod(end, arc_full_turn);
    if (s < 0)
        s += arc_full_turn;
    if (e < 0)
        e += arc_full_turn;
    double sweep = e - s;
    if (sweep < 0)
        sweep += arc_full_turn;
    if (sweep == 0 && start != end)
        sweep = arc_full_turn;
    return {.start = s, .sweep = sweep};
}

} // namespace stelovir
