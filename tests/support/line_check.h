#pragma once

#include "support/recording_surface.h"

#include <QTest>

#include <cmath>

namespace stelovir::testing {

// Checks that a call is a Line with the given ends, each within tolerance.
// Fails the current test on a mismatch.
inline void compare_line(const SurfaceCall& call, double x1, double y1, double x2, double y2,
                         double tolerance) {
    QCOMPARE(call.op, SurfaceCall::Op::Line);
    const double expected[] = {x1, y1, x2, y2};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::fabs(call.args[i] - expected[i]) <= tolerance,
                 qPrintable(QString::fromStdString(describe(call)) +
                            QString(" argument %1, expected %2").arg(i).arg(expected[i])));
}

} // namespace stelovir::testing
