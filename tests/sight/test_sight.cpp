// The release solution, the composition of a redraw, the aim mark, the
// caption and the error band, through the recording surface.
#include "sight/constants.h"
#include "sight/sight_calc.h"
#include "sight/sight_draw.h"
#include "sight/sight_err.h"
#include "support/recording_surface.h"
#include "support/startup_state.h"

#include <QtTest>

#include <cmath>

using namespace stelovir;
using stelovir::testing::RecordingSurface;
using stelovir::testing::startup_controls;
using stelovir::testing::startup_state;
using stelovir::testing::SurfaceCall;
using Op = SurfaceCall::Op;

namespace {

constexpr double degrees = single_pi / 180;

std::vector<SurfaceCall> lines_of(const std::vector<SurfaceCall>& calls) {
    std::vector<SurfaceCall> lines;
    for (const SurfaceCall& call : calls)
        if (call.op == Op::Line)
            lines.push_back(call);
    return lines;
}

void compare_line(const SurfaceCall& call, double x1, double y1, double x2, double y2,
                  double tolerance) {
    QCOMPARE(call.op, Op::Line);
    const double expected[] = {x1, y1, x2, y2};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::fabs(call.args[i] - expected[i]) <= tolerance,
                 qPrintable(QString::fromStdString(describe(call)) +
                            QString(" argument %1, expected %2").arg(i).arg(expected[i])));
}

} // namespace

class SightTest : public QObject {
    Q_OBJECT
private slots:
    void solution_data();
    void solution();
    void vertical_dive_puts_the_aim_mark_on_the_centre();
    void offset_is_proportional_to_the_scale();
    void aim_mark_at_startup();
    void aim_mark_follows_scale_and_centre();
    void caption_lines_data();
    void caption_lines();
    void redraw_order();
    void redraw_without_a_matching_name_data();
    void redraw_without_a_matching_name();
    void redraw_recomputes_after_the_band();
    void zero_errors_put_both_marks_on_the_aim_row();
    void positive_errors_order_the_marks();
    void band_geometry_and_colour();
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
    // lead = (90 deg - a) - atan(range / h), offset = 20 S tan(lead).
    QTest::newRow("start-up") << 400.0 << 60.0 << 440.0 << 3.280 << 200.47 << 3.382 << 23.63;
    QTest::newRow("one degree") << 400.0 << 1.0 << 440.0 << 8.816 << 1077.3 << 19.37 << 140.6;
    QTest::newRow("zero speed") << 400.0 << 60.0 << 0.0 << std::sqrt(800 / 9.81) << 0.0 << 30.0
                                << 400 * std::tan(30 * M_PI / 180);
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

void SightTest::aim_mark_at_startup() {
    SightState s = startup_state();
    Sight_calc(s, s.drop_height, s.dive_angle, s.plane_speed);
    RecordingSurface surface;
    aim_mark(s, surface, 20);
    const auto lines = surface.primitives();
    QCOMPARE(lines.size(), std::size_t{5});
    const double y = 43 + s.sight_offset;
    QVERIFY(std::fabs(y - 66.6) < 0.05);
    const double arm = 20.0 / 9;
    compare_line(lines[0], 39, y, 49, y, 1e-4);
    compare_line(lines[1], 39, y, 39 - arm, y - arm, 1e-4);
    compare_line(lines[2], 39, y, 39 - arm, y + arm, 1e-4);
    compare_line(lines[3], 49, y, 49 + arm, y - arm, 1e-4);
    compare_line(lines[4], 49, y, 49 + arm, y + arm, 1e-4);
    for (const SurfaceCall& line : lines)
        QVERIFY(!line.coloured);
}

void SightTest::aim_mark_follows_scale_and_centre() {
    SightState s = startup_state();
    s.center_x = 54;
    s.center_y = 33;
    s.sight_offset = 10;
    RecordingSurface surface;
    aim_mark(s, surface, 36);
    const auto lines = surface.primitives();
    QCOMPARE(lines.size(), std::size_t{5});
    compare_line(lines[0], 45, 43, 63, 43, 1e-4);
    compare_line(lines[1], 45, 43, 41, 39, 1e-4);
    compare_line(lines[4], 63, 43, 67, 47, 1e-4);
}

void SightTest::caption_lines_data() {
    QTest::addColumn<QString>("text7");
    QTest::addColumn<QString>("second_text");
    QTest::addColumn<QString>("second_line");
    QTest::addColumn<QString>("fourth_line");
    QTest::newRow("start-up") << "0"
                              << "60"
                              << " Угол пикирования:  60  град"
                              << " Скорость цели:  0  км/ч";
    QTest::newRow("fraction and letters") << "abc"
                                          << "60.4"
                                          << " Угол пикирования:  60.4  град"
                                          << " Скорость цели:  0  км/ч";
    QTest::newRow("negative speed") << "-20"
                                    << "12,5"
                                    << " Угол пикирования:  12  град"
                                    << " Скорость цели: -20  км/ч";
}

void SightTest::caption_lines() {
    QFETCH(QString, text7);
    QFETCH(QString, second_text);
    ControlView c = startup_controls();
    c.Text7 = text7.toStdString();
    c.Text2 = second_text.toStdString();
    RecordingSurface surface;
    surface.CurrentX(30);
    surface.CurrentY(40);
    sight_data(c, surface);
    const auto prints = surface.primitives();
    QCOMPARE(prints.size(), std::size_t{4});
    QCOMPARE(prints[0].args, (std::vector<float>{0, 0}));
    QCOMPARE(QString::fromStdString(prints[0].text), QString(" Высота сброса:  400  м"));
    QTEST(QString::fromStdString(prints[1].text), "second_line");
    QCOMPARE(QString::fromStdString(prints[2].text), QString(" Скорость самолета:  440  км/ч"));
    QTEST(QString::fromStdString(prints[3].text), "fourth_line");
}

void SightTest::redraw_order() {
    SightState s = startup_state();
    ControlView c = startup_controls();
    c.Check1 = true;
    c.Check2 = true;
    RecordingSurface surface;
    Sight_draw(s, c, surface, 20);
    const auto& calls = surface.calls;
    QCOMPARE(calls.front().op, Op::Cls);
    // Revi: a ring and 23 lines; the aim mark: 5 lines; the circle target: an
    // ellipse; the band: 8 blue lines; the caption: 4 lines of text.
    const auto drawn = surface.primitives();
    QCOMPARE(drawn.size(), std::size_t{1 + 23 + 5 + 1 + 8 + 4});
    QCOMPARE(drawn[0].op, Op::Circle);
    QCOMPARE(drawn[24].coloured, false);
    QCOMPARE(drawn[29].op, Op::Ellipse);
    for (std::size_t i = 30; i < 38; ++i)
        QCOMPARE(drawn[i].colour, colours::blue);
    for (std::size_t i = 38; i < 42; ++i)
        QCOMPARE(drawn[i].op, Op::Print);
}

void SightTest::redraw_without_a_matching_name_data() {
    QTest::addColumn<QString>("reticle");
    QTest::addColumn<QString>("target");
    QTest::newRow("typed reticle") << "revi"
                                   << "Круг";
    QTest::newRow("typed target") << "Тип89"
                                  << "Танк";
}

void SightTest::redraw_without_a_matching_name() {
    QFETCH(QString, reticle);
    QFETCH(QString, target);
    SightState s = startup_state();
    ControlView c = startup_controls();
    c.Combo1 = reticle.toStdString();
    c.Combo2 = target.toStdString();
    c.Check2 = target != "Круг";
    RecordingSurface surface;
    Sight_draw(s, c, surface, 20);
    const auto drawn = surface.primitives();
    QCOMPARE(drawn.size(), std::size_t{5 + 4}); // the aim mark and the caption only
}

void SightTest::redraw_recomputes_after_the_band() {
    SightState s = startup_state();
    s.err_height = 50;
    s.err_angle = 5 * degrees;
    s.err_speed = 50;
    ControlView c = startup_controls();
    c.Check1 = true;
    RecordingSurface surface;
    Sight_draw(s, c, surface, 20);
    const float perturbed = s.sight_offset;
    surface.clear();
    Sight_draw(s, c, surface, 20);
    const auto lines = lines_of(surface.primitives());
    SightState nominal = startup_state();
    Sight_calc(nominal, 400, 60 * degrees, 440);
    QVERIFY(perturbed != nominal.sight_offset);
    // The aim mark's bar comes after Revi's 23 lines.
    QCOMPARE_GE(lines.size(), std::size_t{24});
    QCOMPARE(lines[23].args[1], static_cast<float>(43 + nominal.sight_offset));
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

void SightTest::positive_errors_order_the_marks() {
    SightState s = startup_state();
    Sight_calc(s, s.drop_height, s.dive_angle, s.plane_speed);
    const double aim_row = 43 + s.sight_offset;
    RecordingSurface surface;
    sight_err(s, surface, 50, 5 * degrees, 50);
    const auto lines = surface.primitives();
    QCOMPARE(lines.size(), std::size_t{8});
    const double plus_row = lines[0].args[1];
    const double minus_row = lines[5].args[1];
    QVERIFY2(plus_row > 43 && plus_row < aim_row, qPrintable(QString::number(plus_row)));
    QVERIFY2(minus_row > aim_row, qPrintable(QString::number(minus_row)));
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

void SightTest::height_error_as_large_as_the_height() {
    SightState s = startup_state();
    s.drop_height = 100;
    RecordingSurface surface;
    sight_err(s, surface, 100, 0, 0);
    // The plus mark's height is zero: no solution, no mark; the minus mark stands.
    const auto lines = surface.primitives();
    QCOMPARE(lines.size(), std::size_t{3});
    for (const SurfaceCall& line : lines)
        for (const float v : line.args)
            QVERIFY(std::isfinite(v));
    s.drop_height = 100;
    surface.clear();
    sight_err(s, surface, 100.5, 0, 0);
    QCOMPARE(surface.primitives().size(), std::size_t{3});
}

QTEST_APPLESS_MAIN(SightTest)
#include "test_sight.moc"
