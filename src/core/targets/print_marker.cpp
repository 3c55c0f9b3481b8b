#include "targets/print_marker.h"

#include "sight/constants.h"
#include "surface/in_millimetres.h"
#include "surface/number_text.h"

#include <cmath>

namespace stelovir {

namespace {

// What every segment of one outline shares: the reticle centre, the scale, the
// sight line to the impact point and the shift for the target speed.
struct MarkerProjection {
    double centre_x;       // reticle centre, mm
    double centre_y;       // reticle centre, mm
    double sight_scale;    // picture scale
    double mm_per_tangent; // millimetres on the picture for a tangent of 1: 20 times the scale
    double drop_height;    // release height, m
    double ground_range;   // from the release point to the impact point, m
    double impact_angle;   // the sight line to the impact point from the vertical, rad
    double target_speed;   // km/h, as its box reads it
    float moving_offset;   // how far below the centre the moving target's point shows, mm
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
    return {.centre_x = static_cast<double>(state.center_x),
            .centre_y = static_cast<double>(state.center_y),
            .sight_scale = S,
            .mm_per_tangent = K,
            .drop_height = H,
            .ground_range = R,
            .impact_angle = std::atan(R / H),
            .target_speed = V,
            .moving_offset = M};
}

// The shape is always that of a target at the impact point: the along-track
// position comes from the angle between the sight lines to the impact point
// and to the point R + y ahead, the width shrinks with the slant distance.
Landing project(const MarkerProjection& p, double x, double y) {
    const double R = p.ground_range;
    const double H = p.drop_height;
    const double K = p.mm_per_tangent;
    const double A1 = std::atan((R + y) / H);
    const double dy = std::tan(p.impact_angle - A1) * K;
    const double L = std::sqrt((R + y) * (R + y) + H * H);
    const double dx = x * K / L;
    return {.dx = dx, .dy = dy};
}

void draw_segment(const MarkerProjection& p, Surface& bomb_sight, const OutlineSegment& s) {
    const Landing first = project(p, s.x1, s.y1);
    const Landing second = project(p, s.x2, s.y2);

    const double X = p.centre_x;
    const double Y = p.centre_y + p.moving_offset; // the projected reference point
    if (p.target_speed != 0) {
        bomb_sight.FillColor(colours::bright_green);
        bomb_sight.FillStyle(fill_solid);
        mm::circle(bomb_sight, X, Y, 0.05 * p.sight_scale);
    }
    mm::line(bomb_sight, X + first.dx, Y + first.dy, X + second.dx, Y + second.dy, colours::red);
}

} // namespace

void print_marker(std::span<const OutlineSegment> outline, const SightState& state,
                  const ControlView& controls, Surface& bomb_sight) {
    const MarkerProjection projection = marker_projection(state, controls);
    for (const OutlineSegment& segment : outline)
        draw_segment(projection, bomb_sight, segment);
}

} // namespace stelovir
