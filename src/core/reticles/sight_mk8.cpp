#include "reticles/sight_mk8.h"

#include "surface/in_millimetres.h"

namespace stelovir {

void sight_mk8(const SightState& state, Surface& bomb_sight) {
    const double X = state.center_x;
    const double Y = state.center_y;
    const double S = state.sight_scale;
    const float D = state.deg_to_rad;

    // The centre dot is filled black; the ring is an outline.
    bomb_sight.FillColor(colours::black);
    bomb_sight.FillStyle(fill_solid);
    mm::circle(bomb_sight, X, Y, 0.05 * S);
    bomb_sight.FillStyle(fill_transparent);

    // The ring, broken by 4-degree gaps at 0, 90, 180, 225, 270 and 315 degrees.
    // Angles are whole degrees times D, in single precision.
    mm::arc(bomb_sight, X, Y, S, D + D, D * 88);
    mm::arc(bomb_sight, X, Y, S, D * 92, D * 178);
    mm::arc(bomb_sight, X, Y, S, D * 182, D * 223);
    mm::arc(bomb_sight, X, Y, S, D * 227, D * 268);
    mm::arc(bomb_sight, X, Y, S, D * 272, D * 313);
    mm::arc(bomb_sight, X, Y, S, D * 317, D * 358);
}

} // namespace stelovir
