#include "targets/print_marker.h"

#include "sight/constants.h"
#include "surface/number_text.h"

#include <cmath>

namespace stelovir {

namespace {

// Where one ground point lands relative to the projected reference point, in
// millimetres: across (dx, to the right) and along the picture (dy, down).
struct Landing {
    double dx;
    double dy;
};

// The shape is always that of a target at the impact point: the along-track
// position comes from the angle between the sight lines to the impact point
// and to the point R + y ahead, the width shrinks with the slant distance.
Landing project(double x, double y, double R, double H, double A0, double K) {
    const double A1 = std::atan((R + y) / H);
    const double dy = std::tan(A0 - A1) * K;
    const double L = std::sqrt((R + y) * (R + y) + H * H);
    const double dx = x * K / L;
    return {dx, dy};
}

} // namespace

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
    const double A0 = std::atan(R / H);
    return {static_cast<double>(state.center_x),
            static_cast<double>(state.center_y),
            S,
            K,
            H,
            R,
            A0,
            V,
            M};
}

void print_marker(const SightState& state, const ControlView& controls, Surface& bomb_sight,
                  double x1, double y1, double x2, double y2) {
    print_marker(marker_projection(state, controls), bomb_sight, x1, y1, x2, y2);
}

void print_marker(const MarkerProjection& p, Surface& bomb_sight, double x1, double y1, double x2,
                  double y2) {
    const Landing first = project(x1, y1, p.R, p.H, p.A0, p.K);
    const Landing second = project(x2, y2, p.R, p.H, p.A0, p.K);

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

} // namespace stelovir
