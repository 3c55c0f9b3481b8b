#include "targets/print_marker.h"

#include "sight/constants.h"
#include "surface/number_text.h"

#include <cmath>

namespace stelovir {

namespace {

// What every segment of one outline shares: the reticle centre, the scale, the
// sight line to the impact point and the shift for the target speed.
struct MarkerProjection {
    double X, Y, S, K, H, R, A0, V;
    float M;
};

// Where one ground point lands relative to the projected reference point, in
// millimetres: across (dx, to the right) and along the picture (dy, down).
struct Landing {
    double dx;
    double dy;
};

MarkerProjection marker_projection(const SightState& state, const ControlView& controls) {
    const double S = state.sight_scale;
    const double H = state.drop_height;
    const double A = state.dive_angle;
    const double T = state.fall_time;
    const double R = state.ground_range;
    const double K = S * 20;

    // The target speed is not validated. An infinite speed is harmless: the
    // arctangent below takes it to a right angle and the figure sits at a
    // finite limit.
    const double V = read_number(controls.Text7);

    // Metres the target covers while the bomb falls, and how far below the
    // centre the pilot sees the point it has to stand on at release.
    const double D = V * T / 3.6;
    const float M = static_cast<float>(std::tan((single_half_pi - A) - std::atan((R - D) / H)) * K);
    return {.X = static_cast<double>(state.center_x),
            .Y = static_cast<double>(state.center_y),
            .S = S,
            .K = K,
            .H = H,
            .R = R,
            .A0 = std::atan(R / H),
            .V = V,
            .M = M};
}

// The shape is always that of a target at the impact point: the along-track
// position comes from the angle between the sight lines to the impact point
// and to the point R + y ahead, the width shrinks with the slant distance.
Landing project(const MarkerProjection& p, double x, double y) {
    const double A1 = std::atan((p.R + y) / p.H);
    const double dy = std::tan(p.A0 - A1) * p.K;
    const double L = std::sqrt((p.R + y) * (p.R + y) + p.H * p.H);
    const double dx = x * p.K / L;
    return {.dx = dx, .dy = dy};
}

void draw_segment(const MarkerProjection& p, Surface& bomb_sight, const OutlineSegment& s) {
    const Landing first = project(p, s.x1, s.y1);
    const Landing second = project(p, s.x2, s.y2);

    if (p.V != 0) {
        bomb_sight.FillColor(colours::bright_green);
        bomb_sight.FillStyle(fill_solid);
        bomb_sight.Circle(static_cast<float>(p.X), static_cast<float>(p.Y + p.M),
                          static_cast<float>(0.05 * p.S));
    }
    bomb_sight.Line(static_cast<float>(p.X + first.dx), static_cast<float>(p.Y + p.M + first.dy),
                    static_cast<float>(p.X + second.dx), static_cast<float>(p.Y + p.M + second.dy),
                    colours::red);
}

} // namespace

void print_marker(const SightState& state, const ControlView& controls, Surface& bomb_sight,
                  double x1, double y1, double x2, double y2) {
    draw_segment(marker_projection(state, controls), bomb_sight,
                 {.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

void print_outline(std::span<const OutlineSegment> outline, const SightState& state,
                   const ControlView& controls, Surface& bomb_sight) {
    const MarkerProjection projection = marker_projection(state, controls);
    for (const OutlineSegment& segment : outline)
        draw_segment(projection, bomb_sight, segment);
}

} // namespace stelovir
