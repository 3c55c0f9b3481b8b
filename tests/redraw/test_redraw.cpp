// The composition of a redraw, the names that choose its reticle and target,
// the aim mark and the caption, through the recording surface.
#include "redraw/aim_mark.h"
#include "redraw/routine_table.h"
#include "redraw/sight_data.h"
#include "redraw/sight_draw.h"
#include "sight/constants.h"
#include "sight/sight_calc.h"
#include "support/line_check.h"
#include "support/recording_surface.h"
#include "support/startup_state.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace stelovir;
using namespace stelovir::testing;
using Op = SurfaceCall::Op;

namespace {

// Multiplying by this turns degrees into radians, the unit the angle error is given in: 5 *
// degrees is about 0.087.
constexpr double degrees = single_pi / 180;

// Keeps the drawing order and takes coloured lines too, so an index into the result counts lines
// alone. A reticle's ring, which would shift that index by one, drops out.
std::vector<SurfaceCall> lines_of(const std::vector<SurfaceCall>& calls) {
    std::vector<SurfaceCall> lines;
    for (const SurfaceCall& call : calls)
        if (call.op == Op::Line)
            lines.push_back(call);
    return lines;
}

// What a picture holds, kind by kind: "rings 1, arcs 0, lines 23, red 0,
// ellipses 0".
QString tally(const std::vector<SurfaceCall>& drawn) {
    // Each comparison adds 0 or 1. Plain and red lines are counted apart so that an outline can't
    // be mistaken for reticle lines. A line in another colour, such as the band's blue, and
    // printed text fall into no count.
    int rings = 0, arcs = 0, lines = 0, red = 0, ellipses = 0;
    for (const SurfaceCall& call : drawn) {
        rings += call.op == Op::Circle;
        arcs += call.op == Op::Arc;
        lines += call.op == Op::Line && !call.coloured;
        red += call.op == Op::Line && call.coloured && call.colour == colours::red;
        ellipses += call.op == Op::Ellipse;
    }
    return QString("rings %1, arcs %2, lines %3, red %4, ellipses %5")
        .arg(rings)
        .arg(arcs)
        .arg(lines)
        .arg(red)
        .arg(ellipses);
}

} // namespace

// Qt Test runs each slot whose name ends in _data ahead of its namesake, which then runs once per
// row. The tests build their own state and surface, so none depends on what another left behind.
class RedrawTest : public QObject {
    Q_OBJECT
private slots:
    void aim_mark_at_startup();
    void aim_mark_follows_scale_and_centre();
    void caption_lines_data();
    void caption_lines();
    void redraw_order();
    void each_name_draws_its_own_figure_data();
    void each_name_draws_its_own_figure();
    void redraw_recomputes_after_the_band();
    void only_outlines_take_a_target_speed_data();
    void only_outlines_take_a_target_speed();
};

void RedrawTest::aim_mark_at_startup() {
    SightState s = startup_state();
    // This must come before the mark is drawn: the expected row is taken from the sight_offset it
    // leaves in the state. The next test sets that offset by hand instead.
    Sight_calc(s, s.drop_height, s.dive_angle, s.plane_speed);
    RecordingSurface surface;
    aim_mark(s, surface, 20);
    const auto lines = surface.primitives();
    // A failed comparison returns from the test, so the indexing below can't run past the end of a
    // shorter list.
    QCOMPARE(lines.size(), std::size_t{5});
    // The row is built from the computed offset, so the lines can be held to 1e-4. The looser
    // check after it pins the offset itself to about 23.6, which the line checks alone would let
    // drift.
    const double y = 43 + s.sight_offset;
    QVERIFY(std::fabs(y - 66.6) < 0.05);
    // An arm reaches a ninth of the scale both ways, here about 2.22, so the left pair ends at x =
    // 36.78. The bar reaches a quarter of the scale each side of x = 44: 5 units, from 39 to 49.
    const double arm = 20.0 / 9;
    compare_line(lines[0], 39, y, 49, y, 1e-4);
    compare_line(lines[1], 39, y, 39 - arm, y - arm, 1e-4);
    compare_line(lines[2], 39, y, 39 - arm, y + arm, 1e-4);
    compare_line(lines[3], 49, y, 49 + arm, y - arm, 1e-4);
    compare_line(lines[4], 49, y, 49 + arm, y + arm, 1e-4);
    for (const SurfaceCall& line : lines)
        QVERIFY(!line.coloured);
}

void RedrawTest::aim_mark_follows_scale_and_centre() {
    SightState s = startup_state();
    s.center_x = 54;
    s.center_y = 33;
    s.sight_offset = 10;
    RecordingSurface surface;
    aim_mark(s, surface, 36);
    const auto lines = surface.primitives();
    QCOMPARE(lines.size(), std::size_t{5});
    // Worked from the values set above: the row is 33 + 10 = 43, the half bar 36 / 4 = 9 gives 54
    // - 9 = 45 and 54 + 9 = 63, and the arm 36 / 9 = 4 gives x = 41 and 67, y = 39 and 47.
    compare_line(lines[0], 45, 43, 63, 43, 1e-4);
    compare_line(lines[1], 45, 43, 41, 39, 1e-4);
    compare_line(lines[2], 45, 43, 41, 47, 1e-4);
    compare_line(lines[3], 63, 43, 67, 39, 1e-4);
    compare_line(lines[4], 63, 43, 67, 47, 1e-4);
}

void RedrawTest::caption_lines_data() {
    QTest::addColumn<QString>("text7");
    QTest::addColumn<QString>("second_text");
    QTest::addColumn<QString>("second_line");
    QTest::addColumn<QString>("fourth_line");
    QTest::newRow("start-up") << "0"
                              << "60"
                              << " Угол пикирования:  60  град"
                              << " Скорость цели:  0  км/ч";
    // Text that doesn't start with a number counts as 0, while a point is read as the decimal
    // mark.
    QTest::newRow("fraction and letters") << "abc"
                                          << "60.4"
                                          << " Угол пикирования:  60.4  град"
                                          << " Скорость цели:  0  км/ч";
    // Reading stops at the comma, so "12,5" gives 12. The minus takes the place of the blank that
    // stands before a number without a sign, which is why one space fewer precedes -20.
    QTest::newRow("negative speed") << "-20"
                                    << "12,5"
                                    << " Угол пикирования:  12  град"
                                    << " Скорость цели: -20  км/ч";
}

void RedrawTest::caption_lines() {
    QFETCH(QString, text7);
    QFETCH(QString, second_text);
    ControlView c = startup_controls();
    c.Text7 = text7.toStdString();
    c.Text2 = second_text.toStdString();
    RecordingSurface surface;
    // The cursor is moved away from the corner first, so the check for 0, 0 shows that the caption
    // sets its own starting place.
    surface.CurrentX(30);
    surface.CurrentY(40);
    sight_data(c, surface);
    const auto prints = surface.primitives();
    QCOMPARE(prints.size(), std::size_t{4});
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(prints[0].args, (std::vector<float>{0, 0}));
    QCOMPARE(QString::fromStdString(prints[0].text), QString(" Высота сброса:  400  м"));
    QTEST(QString::fromStdString(prints[1].text), "second_line");
    QCOMPARE(QString::fromStdString(prints[2].text), QString(" Скорость самолета:  440  км/ч"));
    QTEST(QString::fromStdString(prints[3].text), "fourth_line");
}

void RedrawTest::redraw_order() {
    SightState s = startup_state();
    ControlView c = startup_controls();
    c.Check1 = true;
    c.Check2 = true;
    RecordingSurface surface;
    Sight_draw(s, c, surface, 20);
    const auto& calls = surface.calls;
    // Looked up in the full list of calls, because the clearing isn't among the primitives: those
    // begin with the ring.
    QCOMPARE(calls.front().op, Op::Cls);
    // Revi: a ring and 23 lines; the aim mark: 5 lines; the circle target: an
    // ellipse; the band: 8 blue lines; the caption: 4 lines of text.
    const auto drawn = surface.primitives();
    QCOMPARE(drawn.size(), std::size_t{1 + 23 + 5 + 1 + 8 + 4});
    QCOMPARE(drawn[0].op, Op::Circle);
    // Index 0 is the ring and 1 to 23 are Revi's lines, so 24 is the aim mark's first line. The
    // mark ends at 28, which puts the target at 29, the band at 30 to 37 and the caption at 38 to
    // 41.
    QCOMPARE(drawn[24].coloured, false);
    QCOMPARE(drawn[29].op, Op::Ellipse);
    for (std::size_t i = 30; i < 38; ++i)
        QCOMPARE(drawn[i].colour, colours::blue);
    for (std::size_t i = 38; i < 42; ++i)
        QCOMPARE(drawn[i].op, Op::Print);
}

void RedrawTest::each_name_draws_its_own_figure_data() {
    QTest::addColumn<QString>("reticle");
    QTest::addColumn<QString>("target"); // empty: no target shown
    QTest::addColumn<QString>("figure"); // with the aim mark's 5 lines
    QTest::newRow("Revi") << "Revi"
                          << ""
                          << "rings 1, arcs 0, lines 28, red 0, ellipses 0";
    QTest::newRow("MK3") << "MK3"
                         << ""
                         << "rings 2, arcs 1, lines 13, red 0, ellipses 0";
    QTest::newRow("MK8") << "MK8"
                         << ""
                         << "rings 1, arcs 6, lines 5, red 0, ellipses 0";
    QTest::newRow("Тип 89") << "Тип 89"
                            << ""
                            << "rings 3, arcs 0, lines 9, red 0, ellipses 0";
    // The target rows use MK8 because it has no straight lines of its own: the 5 plain lines are
    // the aim mark's, and whatever the target adds stands out.
    QTest::newRow("circle") << "MK8"
                            << "Круг"
                            << "rings 1, arcs 6, lines 5, red 0, ellipses 1";
    QTest::newRow("tank") << "MK8"
                          << "Танк Т-34"
                          << "rings 1, arcs 6, lines 5, red 58, ellipses 0";
    QTest::newRow("carrier") << "MK8"
                             << "Авианосец Акаги"
                             << "rings 1, arcs 6, lines 5, red 47, ellipses 0";
    // Typed names that match none: only the aim mark (and the caption).
    QTest::newRow("typed reticle") << "revi"
                                   << ""
                                   << "rings 0, arcs 0, lines 5, red 0, ellipses 0";
    // A missing space or a shortened name is no match, just as a small first letter is none in the
    // row above: names must agree in full.
    QTest::newRow("typed target") << "Тип89"
                                  << "Танк"
                                  << "rings 0, arcs 0, lines 5, red 0, ellipses 0";
}

void RedrawTest::each_name_draws_its_own_figure() {
    QFETCH(QString, reticle);
    QFETCH(QString, target);
    SightState s = startup_state();
    ControlView c = startup_controls();
    c.Combo1 = reticle.toStdString();
    c.Combo2 = target.toStdString();
    // Check2 is on for the typed target as well, so that row shows an unmatched name drawing
    // nothing even with the target switched on.
    c.Check2 = !target.isEmpty();
    RecordingSurface surface;
    Sight_draw(s, c, surface, 20);
    const auto drawn = surface.primitives();
    QTEST(tally(drawn), "figure");
    // The tally leaves text out, so the caption is checked here: four prints whichever names are
    // chosen.
    QCOMPARE(std::ranges::count(drawn, Op::Print, &SurfaceCall::op), 4);
}

void RedrawTest::redraw_recomputes_after_the_band() {
    SightState s = startup_state();
    s.err_height = 50;
    s.err_angle = 5 * degrees;
    s.err_speed = 50;
    ControlView c = startup_controls();
    c.Check1 = true;
    RecordingSurface surface;
    // The same state goes through both redraws on purpose. The first leaves an offset above 24.6,
    // and a second one that reused it would put the aim mark below 67.6 instead of near 66.635.
    Sight_draw(s, c, surface, 20);
    // The band leaves the minus mark's solution behind, well below the aim row.
    QVERIFY2(43 + s.sight_offset > 67.6, qPrintable(QString::number(s.sight_offset)));
    surface.clear();
    Sight_draw(s, c, surface, 20);
    const auto lines = lines_of(surface.primitives());
    // The aim mark's bar comes after Revi's 23 lines, on the start-up row.
    QCOMPARE_GE(lines.size(), std::size_t{24});
    QVERIFY2(std::fabs(lines[23].args[1] - 66.635) < 0.005, describe(lines[23]).c_str());
}

// The answer is false for the exact name of the circle alone. The same word with a small letter
// matches no figure and still gives true.
void RedrawTest::only_outlines_take_a_target_speed_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("takes_speed");
    QTest::newRow("circle") << "Круг" << false;
    QTest::newRow("tank") << "Танк Т-34" << true;
    QTest::newRow("carrier") << "Авианосец Акаги" << true;
    QTest::newRow("typed name") << "круг" << true;
    QTest::newRow("empty") << "" << true;
}

void RedrawTest::only_outlines_take_a_target_speed() {
    QFETCH(QString, target);
    QTEST(takes_target_speed(target.toStdString()), "takes_speed");
}

// No application object is created, which is enough here because drawing goes to a recording and
// no window or event loop is involved.
QTEST_APPLESS_MAIN(RedrawTest)
#include "test_redraw.moc"
