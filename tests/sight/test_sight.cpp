// The release solution and the error band, through the recording surface.
#include "redraw/sight_err.h"
#include "sight/constants.h"
#include "sight/sight_calc.h"
#include "support/line_check.h"
#include "support/recording_surface.h"
#include "support/startup_state.h"

#include <QtTest>

#include <cmath>

using namespace stelovir;
using stelovir::testing::compare_line;
using stelovir::testing::RecordingSurface;
using stelovir::testing::startup_state;
using stelovir::testing::SurfaceCall;

namespace {
constexpr double degrees = single_pi / 180;
} // namespace

class SightTest : public QObject {
    Q_OBJECT
private slots:
    void solution_data();
    void solution();
    void vertical_dive_puts_the_aim_mark_on_the_centre();
    void offset_is_proportional_to_the_scale();
    void zero_errors_put_both_marks_on_the_aim_row();
    void each_error_moves_the_marks_apart_data();
    void each_error_moves_the_marks_apart();
    void band_geometry_and_colour();
    void height_error_as_large_as_the_height_data();
    void height_error_as_large_as_the_height();
};

void SightTest::solution_data() {
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("angle_degrees");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("fall_time");
    QTest::addColumn<double>("ground_range");
    QTest::addColumn<double>("lead_degrees");
    QTest::addColumn<double>("offset");
    // Hand-checked figures: t from h = w t + g t^2 / 2, range = v cos(a) t,
    // lead = (90 deg - a) - atan(range / h), offset = 20 S tan(lead). With no
    // speed the bomb falls straight down, 9.03 s from 400 m, and the lead is
    // the 30 degrees between the dive and the vertical.
    QTest::newRow("start-up") << 400.0 << 60.0 << 440.0 << 3.280 << 200.47 << 3.382 << 23.63;
    QTest::newRow("one degree") << 400.0 << 1.0 << 440.0 << 8.816 << 1077.3 << 19.37 << 140.6;
    QTest::newRow("zero speed") << 400.0 << 60.0 << 0.0 << 9.030 << 0.0 << 30.0 << 230.94;
}

void SightTest::solution() {
    QFETCH(double, height);
    QFETCH(double, angle_degrees);
    QFETCH(double, speed);
    SightState s = startup_state();
    Sight_calc(s, height, angle_degrees * single_pi / 180, speed);
    QFETCH(double, fall_time);
    QFETCH(double, ground_range);
    QFETCH(double, lead_degrees);
    QFETCH(double, offset);
    QVERIFY2(std::fabs(s.fall_time - fall_time) < 0.01, qPrintable(QString::number(s.fall_time)));
    QVERIFY2(std::fabs(s.ground_range - ground_range) < 0.006 * std::max(1.0, ground_range),
             qPrintable(QString::number(s.ground_range)));
    QVERIFY2(std::fabs(s.lead_angle * 180 / M_PI - lead_degrees) < 0.05,
             qPrintable(QString::number(s.lead_angle * 180 / M_PI)));
    QVERIFY2(std::fabs(s.sight_offset - offset) < 0.005 * offset,
             qPrintable(QString::number(s.sight_offset)));
}

void SightTest::vertical_dive_puts_the_aim_mark_on_the_centre() {
    SightState s = startup_state();
    Sight_calc(s, 400, 90 * single_pi / 180, 440);
    // The single-precision right angle minus 90 degrees is exactly zero; the
    // cosine of the not quite right angle leaves a tiny negative range.
    QCOMPARE(single_half_pi - 90 * single_pi / 180, 0.0);
    QVERIFY(s.ground_range < 0 && s.ground_range > -1e-3);
    QVERIFY(std::fabs(s.sight_offset) < 1e-3f);
}

void SightTest::offset_is_proportional_to_the_scale() {
    SightState s = startup_state();
    Sight_calc(s, 400, 60 * degrees, 440);
    const float at_20 = s.sight_offset;
    s.sight_scale = 1;
    Sight_calc(s, 400, 60 * degrees, 440);
    QVERIFY(std::fabs(s.sight_offset - at_20 / 20) < 1e-5f);
    s.sight_scale = 40;
    Sight_calc(s, 400, 60 * degrees, 440);
    QVERIFY(std::fabs(s.sight_offset - at_20 * 2) < 1e-4f);
}

void SightTest::zero_errors_put_both_marks_on_the_aim_row() {
    SightState s = startup_state();
    Sight_calc(s, s.drop_height, s.dive_angle, s.plane_speed);
    const float aim_row = static_cast<float>(43 + s.sight_offset);
    RecordingSurface surface;
    sight_err(s, surface, 0, 0, 0);
    const auto lines = surface.primitives();
    QCOMPARE(lines.size(), std::size_t{8});
    for (const std::size_t i : {0, 1, 3, 5, 6, 7})
        QCOMPARE(lines[i].args[1], aim_row);
}

void SightTest::each_error_moves_the_marks_apart_data() {
    QTest::addColumn<double>("height_error");
    QTest::addColumn<double>("angle_error_degrees");
    QTest::addColumn<double>("speed_error");
    QTest::addColumn<double>("plus_row");
    QTest::addColumn<double>("minus_row");
    // The start-up aim row is 66.63 mm. Less height, a steeper dive and more
    // speed each shorten the lead: the plus mark rises towards the centre,
    // the minus mark sinks below the aim mark.
    QTest::newRow("height") << 50.0 << 0.0 << 0.0 << 64.234 << 68.923;
    QTest::newRow("dive angle") << 0.0 << 5.0 << 0.0 << 62.266 << 71.319;
    QTest::newRow("speed") << 0.0 << 0.0 << 50.0 << 62.862 << 71.496;
    QTest::newRow("all three") << 50.0 << 5.0 << 50.0 << 57.464 << 80.193;
}

void SightTest::each_error_moves_the_marks_apart() {
    QFETCH(double, height_error);
    QFETCH(double, angle_error_degrees);
    QFETCH(double, speed_error);
    QFETCH(double, plus_row);
    QFETCH(double, minus_row);
    SightState s = startup_state();
    RecordingSurface surface;
    sight_err(s, surface, height_error, angle_error_degrees * degrees,
              static_cast<float>(speed_error));
    const auto lines = surface.primitives();
    QCOMPARE(lines.size(), std::size_t{8});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double row = i < 5 ? plus_row : minus_row;
        // The plus mark's upright strokes reach S/8 above and below its row.
        const double reach = i == 2 || i == 4 ? 2.5 : 0;
        QVERIFY2(std::fabs(lines[i].args[1] - (row + reach)) < 0.005 &&
                     std::fabs(lines[i].args[3] - (row - reach)) < 0.005,
                 describe(lines[i]).c_str());
    }
}

void SightTest::band_geometry_and_colour() {
    SightState s = startup_state();
    s.sight_scale = 24;
    RecordingSurface surface;
    sight_err(s, surface, 10, 2 * degrees, 20);
    const auto lines = surface.primitives();
    QCOMPARE(lines.size(), std::size_t{8});
    for (const SurfaceCall& line : lines) {
        QVERIFY(line.coloured);
        QCOMPARE(line.colour, colours::blue);
    }
    const double p = lines[0].args[1];
    const double m = lines[5].args[1];
    // Bars of S/2 on the axis; dashes of S/4 starting S/3 out; the plus
    // mark's vertical strokes of S/4 through the dashes' middles.
    compare_line(lines[0], 38, p, 50, p, 1e-4);
    compare_line(lines[1], 36, p, 30, p, 1e-4);
    compare_line(lines[2], 33, p + 3, 33, p - 3, 1e-4);
    compare_line(lines[3], 52, p, 58, p, 1e-4);
    compare_line(lines[4], 55, p + 3, 55, p - 3, 1e-4);
    compare_line(lines[5], 38, m, 50, m, 1e-4);
    compare_line(lines[6], 36, m, 30, m, 1e-4);
    compare_line(lines[7], 52, m, 58, m, 1e-4);
}

void SightTest::height_error_as_large_as_the_height_data() {
    QTest::addColumn<double>("height_error");
    QTest::addColumn<int>("lines");
    // From 100 m: half a metre above the target the plus mark still has a
    // solution; at or below the target it has none and only the minus mark
    // stands.
    QTest::newRow("99.5 m") << 99.5 << 8;
    QTest::newRow("100 m") << 100.0 << 3;
    QTest::newRow("100.5 m") << 100.5 << 3;
}

void SightTest::height_error_as_large_as_the_height() {
    QFETCH(double, height_error);
    SightState s = startup_state();
    s.drop_height = 100;
    RecordingSurface surface;
    sight_err(s, surface, height_error, 0, 0);
    const auto lines = surface.primitives();
    QTEST(static_cast<int>(lines.size()), "lines");
    for (const SurfaceCall& line : lines)
        for (const float v : line.args)
            QVERIFY(std::isfinite(v));
}

QTEST_APPLESS_MAIN(SightTest)
#include "test_sight.moc"
