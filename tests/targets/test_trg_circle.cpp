/*
 * Checks that trg_circle sets a solid red fill and then draws one ellipse centred on the aim mark,
 * with its size and flattening following the sight scale and the dive angle. Each row builds a
 * state, records the three calls and compares the ellipse's arguments.
 */
#include "targets/trg_circle.h"

#include "example_state.h"
#include "support/recording_surface.h"

#include <QTest>

#include <cmath>

using namespace stelovir;
using namespace stelovir::testing;
using Op = SurfaceCall::Op;

class TrgCircleTest : public QObject {
    Q_OBJECT

private slots:
    void draws_a_red_ellipse_on_the_aim_mark_data();
    void draws_a_red_ellipse_on_the_aim_mark();
};

void TrgCircleTest::draws_a_red_ellipse_on_the_aim_mark_data() {
    QTest::addColumn<double>("dive_degrees");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("centre_y");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("aspect");

    // 10 m across at a slant range of about 447 m, seen 26.6 degrees off the
    // ground; straight down it is a true circle of 100 S / H mm.
    QTest::newRow("start-up") << 60.0 << 20.0 << 66.635 << 4.470 << 0.894;
    QTest::newRow("start-up, double scale") << 60.0 << 40.0 << 90.270 << 8.940 << 0.894;
    QTest::newRow("vertical dive") << 90.0 << 20.0 << 43.0 << 5.0 << 1.0;
}

void TrgCircleTest::draws_a_red_ellipse_on_the_aim_mark() {
    QFETCH(double, dive_degrees);
    QFETCH(double, scale);
    QFETCH(double, centre_y);
    QFETCH(double, radius);
    QFETCH(double, aspect);

    const SightState state = example_state(dive_degrees, scale);
    RecordingSurface surface;
    trg_circle(state, surface);

    QCOMPARE(surface.calls.size(), std::size_t{3});
    QCOMPARE(surface.calls[0].op, Op::FillColor);
    QCOMPARE(surface.calls[0].colour, colours::red);
    QCOMPARE(surface.calls[1].op, Op::FillStyle);
    QCOMPARE(surface.calls[1].style, fill_solid);

    const SurfaceCall& ellipse = surface.calls[2];
    QCOMPARE(ellipse.op, Op::Ellipse);
    // Centred exactly on the aim mark.
    QCOMPARE(ellipse.args[0], 44.0f);
    QCOMPARE(ellipse.args[1], static_cast<float>(43.0 + state.sight_offset));
    // The check above takes sight_offset from the state itself; this one ties that offset to a
    // known number.
    QVERIFY(std::abs(ellipse.args[1] - centre_y) < 0.005);
    QVERIFY2(std::abs(ellipse.args[2] - radius) < 0.0005, describe(ellipse).c_str());
    QVERIFY2(std::abs(ellipse.args[3] - aspect) < 0.0005, describe(ellipse).c_str());
    // The tolerance alone would let 1.0003 pass in the vertical dive, so the upper limit is
    // checked separately.
    QVERIFY(ellipse.args[3] <= 1.0f);
}

QTEST_APPLESS_MAIN(TrgCircleTest)
#include "test_trg_circle.moc"
