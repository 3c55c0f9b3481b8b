/*
 * Gives the reticle tests a starting state, a way to draw a reticle by its listed name, and a
 * comparison of one recorded call with expected numbers. A mismatch fails the running test through
 * QtTest macros, which return only from the helper itself, so a caller that loops has to ask
 * QTest::currentTestFailed() to stop.
 */
#include "reticle_check.h"

#include "redraw/routine_table.h"
#include "sight/constants.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace stelovir::testing {

using Op = SurfaceCall::Op;

SightState reticle_state(int x, int y, double scale) {
    SightState state;
    state.center_x = x;
    state.center_y = y;
    state.sight_scale = scale;
    state.deg_to_rad = static_cast<float>(single_pi) / 180.0f;
    return state;
}

void draw_reticle(const QString& name, SightState& state, Surface& bomb_sight) {
    const ReticleRoutine* reticle = find_reticle(name.toStdString());
    QVERIFY2(reticle != nullptr, qPrintable("no reticle named " + name));
    reticle->draw(state, bomb_sight);
}

QList<QString> reticle_names() {
    QList<QString> names;
    for (const ReticleRoutine& reticle : reticle_routines)
        names << QString::fromUtf8(reticle.name.data(),
                                   static_cast<qsizetype>(reticle.name.size()));
    return names;
}

void check_primitive(const SurfaceCall& got, Op op, const QList<double>& args, double tolerance) {
    const QByteArray seen = QByteArray::fromStdString(describe(got));
    QVERIFY2(got.op == op, "wrong kind of primitive: " + seen);
    QVERIFY2(!got.coloured, "a colour was passed: " + seen);
    QCOMPARE(got.args.size(), static_cast<std::size_t>(args.size()));
    for (std::size_t i = 0; i < got.args.size(); ++i) {
        // An arc's arguments are x, y, radius, start and end, so indices 3 and 4 are angles; 5.32
        // must arrive as exactly the float nearest to it.
        const bool angle = op == Op::Arc && i >= 3;
        const double expected = angle ? static_cast<float>(args[i]) : args[i];
        const double slack = angle ? 0.0 : tolerance;
        QVERIFY2(std::abs(got.args[i] - expected) <= slack,
                 seen + ": argument " + QByteArray::number(i) + " should be " +
                     QByteArray::number(expected, 'g', 9));
    }
}

bool arc_covers(double start, double end, double theta) {
    constexpr double turn = 2 * std::numbers::pi;
    const auto wrap = [](double a) { return std::fmod(std::fmod(a, turn) + turn, turn); };
    // Both angles are measured from start, so an arc through zero works: 305 to 235 degrees spans
    // 290, and 0 lies 55 along it.
    return wrap(theta - start) <= wrap(end - start);
}

bool is_x(Op op, std::size_t index) {
    return index == 0 || (op == Op::Line && index == 2);
}

bool is_y(Op op, std::size_t index) {
    return index == 1 || (op == Op::Line && index == 3);
}

} // namespace stelovir::testing
