// The checks the raster and vector surfaces make of each call before drawing.
#include "surface/drawable_calls.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace stelovir;

namespace {
constexpr float inf = std::numeric_limits<float>::infinity();
// An ordered comparison with NaN is false, so a check written as "reject if greater" would let it
// through. That is why each table below has a NaN row.
constexpr float not_a_number = std::numeric_limits<float>::quiet_NaN();
} // namespace

class DrawableCallsTest : public QObject {
    Q_OBJECT
private slots:
    void circle_and_ellipse_as_one_shape_data();
    void circle_and_ellipse_as_one_shape();
    void lines_and_arcs_data();
    void lines_and_arcs();
    void reach_data();
    void reach();
};

// Circle rows leave aspect at 0 because circle_call does not take it. In rows with drawn false, ry
// is a filler that the test does not read.
void DrawableCallsTest::circle_and_ellipse_as_one_shape_data() {
    QTest::addColumn<bool>("circle");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("r");
    QTest::addColumn<float>("aspect");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<double>("ry");

    QTest::newRow("circle") << true << 10.f << 4.f << 0.f << true << 4.0;
    // Zero size is still a drawable shape; a radius below zero is not.
    QTest::newRow("circle of radius 0") << true << 10.f << 0.f << 0.f << true << 0.0;
    QTest::newRow("circle, negative radius") << true << 10.f << -1.f << 0.f << false << 0.0;
    QTest::newRow("circle, centre not finite")
        << true << not_a_number << 4.f << 0.f << false << 0.0;
    QTest::newRow("circle, infinite radius") << true << 10.f << inf << 0.f << false << 0.0;
    QTest::newRow("ellipse") << false << 10.f << 4.f << 0.25f << true << 1.0;
    // The sign of the aspect is dropped: 4 times -0.5 gives a vertical radius of 2, not -2.
    QTest::newRow("ellipse, negative aspect flips") << false << 10.f << 4.f << -0.5f << true << 2.0;
    QTest::newRow("ellipse, aspect 0") << false << 10.f << 4.f << 0.f << true << 0.0;
    QTest::newRow("ellipse, aspect not finite") << false << 10.f << 4.f << inf << false << 0.0;
    QTest::newRow("ellipse, aspect NaN") << false << 10.f << 4.f << not_a_number << false << 0.0;
    // An infinite radius flattened to nothing has no size at all.
    QTest::newRow("ellipse, infinite radius, aspect 0")
        << false << 10.f << inf << 0.f << false << 0.0;
    QTest::newRow("ellipse, negative radius") << false << 10.f << -4.f << 0.5f << false << 0.0;
    // Single-precision values whose product overflows a float stay exact.
    QTest::newRow("ellipse, product beyond a float")
        << false << 10.f << 3e38f << 2.f << true << 2 * double{3e38f};
}

void DrawableCallsTest::circle_and_ellipse_as_one_shape() {
    QFETCH(bool, circle);
    QFETCH(float, x);
    QFETCH(float, r);
    QFETCH(float, aspect);
    QFETCH(bool, drawn);
    QFETCH(double, ry);
    const std::optional<EllipseCall> call =
        circle ? circle_call(x, 20, r) : ellipse_call(x, 20, r, aspect);
    // An empty optional means the call draws nothing. This has to be settled first, since the
    // fields below can be read only when a value is there.
    QCOMPARE(call.has_value(), drawn);
    if (!drawn)
        return;
    QCOMPARE(call->x, double{x});
    QCOMPARE(call->y, 20.0);
    QCOMPARE(call->rx, double{r});
    // The radii come back as double: 3e38 times 2 is 6e38, beyond the largest float of about
    // 3.4e38 but well inside a double.
    QCOMPARE(call->ry, ry);
}

void DrawableCallsTest::lines_and_arcs_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("r");
    QTest::addColumn<float>("angle");
    QTest::addColumn<bool>("line");
    QTest::addColumn<bool>("arc");

    QTest::newRow("plain") << 1.f << 2.f << 0.5f << true << true;
    QTest::newRow("far but finite") << 3e38f << 3e38f << 1e30f << true << true;
    QTest::newRow("x infinite") << -inf << 2.f << 0.5f << false << false;
    QTest::newRow("x NaN") << not_a_number << 2.f << 0.5f << false << false;
    // The line is given the radius without its sign, so -2 is refused for the arc alone, while an
    // infinite radius stays infinite and stops both.
    QTest::newRow("radius negative") << 1.f << -2.f << 0.5f << true << false;
    QTest::newRow("radius infinite") << 1.f << inf << 0.5f << false << false;
    QTest::newRow("angle NaN") << 1.f << 2.f << not_a_number << false << false;
}

void DrawableCallsTest::lines_and_arcs() {
    QFETCH(float, x);
    QFETCH(float, r);
    QFETCH(float, angle);
    // The size of the radius and the angle stand in for the line's other end.
    QTEST(line_drawable(x, 5, std::fabs(r), angle), "line");
    QTEST(arc_drawable(x, 5, r, 0, angle), "arc");
    // The angle is tried as the end and then as the start, so a check that looked at just one of
    // them would fail the NaN row.
    QTEST(arc_drawable(x, 5, r, angle, 0), "arc");
}

void DrawableCallsTest::reach_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("shape_within");
    QTest::addColumn<bool>("text_within");

    QTest::newRow("near") << 10.0 << -20.0 << true << true;
    // The two limits differ at exactly 1000: a shape may touch the reach, a text position must
    // stay inside it.
    QTest::newRow("at the reach") << 1000.0 << 0.0 << true << false;
    QTest::newRow("at the reach, below") << 0.0 << -1000.0 << true << false;
    QTest::newRow("just beyond") << 1000.001 << 0.0 << false << false;
    QTest::newRow("beyond, below") << 0.0 << -5000.0 << false << false;
    QTest::newRow("not finite") << double{not_a_number} << 0.0 << false << false;
}

void DrawableCallsTest::reach() {
    QFETCH(double, x);
    QFETCH(double, y);
    // The third value, 3.0, lies far inside the reach in every row, so the result turns on x and
    // y.
    QTEST(within_reach(1000, {x, y, 3.0}), "shape_within");
    QTEST(text_position_within(x, y, 1000), "text_within");
}

QTEST_APPLESS_MAIN(DrawableCallsTest)
#include "test_drawable_calls.moc"
