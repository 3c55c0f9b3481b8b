#pragma once

#include "sight/sight_state.h"
#include "support/recording_surface.h"

#include <QList>
#include <QString>

#include <vector>

namespace stelovir::testing {

// The state a reticle is drawn from: centre, scale and the window's
// single-precision radians per degree.
SightState reticle_state(int x, int y, double scale);

// Draws the reticle of that name in the list of reticles ("Revi", "MK3", "MK8",
// "Тип 89"); fails the current test for any other name.
void draw_reticle(const QString& name, SightState& state, Surface& bomb_sight);

// The reticle names in the list's order, for tables that run over all four.
QList<QString> reticle_names();

// Checks one drawn primitive: its kind and every argument within tolerance,
// arc angles exactly as given. Fails the current test on a mismatch.
void check_primitive(const SurfaceCall& got, SurfaceCall::Op op, const QList<double>& args,
                     double tolerance);

// Whether the counter-clockwise arc from start to end passes through angle theta.
bool arc_covers(double start, double end, double theta);

// Which arguments of a call are x and y coordinates, as opposed to sizes and angles.
bool is_x(SurfaceCall::Op op, std::size_t index);
bool is_y(SurfaceCall::Op op, std::size_t index);

} // namespace stelovir::testing
