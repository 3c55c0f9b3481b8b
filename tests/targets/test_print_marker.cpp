/*
 * Records the surface calls print_marker makes for a ground segment and compares their arguments
 * with known picture positions in millimetres. Each test slot takes its rows from the slot of the
 * same name ending in _data, builds a sight state and draws on a fresh recording surface. The
 * first two tests sort the calls into dot and line, so a wrong sequence fails before an argument
 * is read; the third checks the geometry of a vertical dive on the line alone.
 */
#include "targets/print_marker.h"

#include "example_state.h"
#include "support/recording_surface.h"

#include <QTest>

#include <array>
#include <cmath>

using namespace stelovir;
using namespace stelovir::testing;
using Op = SurfaceCall::Op;

namespace {

// An outline of one ground segment.
std::array<OutlineSegment, 1> segment(double x1, double y1, double x2, double y2) {
    return {OutlineSegment{.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2}};
}

// The calls print_marker makes for one segment: the dot (fill colour, fill style,
// circle) when the target moves, then the segment.
struct MarkerCalls {
    // Both pointers lead into the recording surface's own list, so the surface must outlive them
    // and take no further calls while they are in use.
    const SurfaceCall* dot = nullptr;
    const SurfaceCall* line = nullptr;
};

// Gives back two null pointers when the number or order of calls is wrong. The last call is passed
// on unchecked, since is_red_line decides whether it is a line and red.
MarkerCalls split_marker_calls(const RecordingSurface& surface, bool moving) {
    const auto& calls = surface.calls;
    if (!moving) {
        if (calls.size() != 1)
            return {};
        return {nullptr, &calls[0]};
    }
    if (calls.size() != 4 || calls[0].op != Op::FillColor ||
        calls[0].colour != colours::bright_green || calls[1].op != Op::FillStyle ||
        calls[1].style != fill_solid || calls[2].op != Op::Circle)
        return {};
    return {&calls[2], &calls[3]};
}

// Accepting null lets a failed split end in a failed check instead of a null dereference.
bool is_red_line(const SurfaceCall* call) {
    return call != nullptr && call->op == Op::Line && call->coloured &&
           call->colour == colours::red;
}

} // namespace

class PrintMarkerTest : public QObject {
    Q_OBJECT

private slots:
    void lands_end_points_data();
    void lands_end_points();
    void reference_point_is_on_the_shifted_aim_mark_data();
    void reference_point_is_on_the_shifted_aim_mark();
    void vertical_dive_gives_a_plan_view_data();
    void vertical_dive_gives_a_plan_view();
};

void PrintMarkerTest::lands_end_points_data() {
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("moving");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y2");
    QTest::addColumn<double>("dot_y");

    // The rear left corner and the muzzle corner of the tank at the start-up
    // solution; the moving target shifts them by M - sight_offset.
    QTest::newRow("standing") << "0" << false << 42.6 << 68.9 << 44.1 << 64.0 << 0.0;
    QTest::newRow("36 km/h away") << "36" << true << 42.6 << 96.2 << 44.1 << 91.3 << 93.9;
    QTest::newRow("36 km/h towards") << "-36" << true << 42.6 << 43.5 << 44.1 << 38.6 << 41.3;
}

void PrintMarkerTest::lands_end_points() {
    // QFETCH looks a column up by its name and type, so these must change together with the
    // addColumn calls.
    QFETCH(QString, speed);
    QFETCH(bool, moving);
    QFETCH(double, x1);
    QFETCH(double, y1);
    QFETCH(double, x2);
    QFETCH(double, y2);
    QFETCH(double, dot_y);

    RecordingSurface surface;
    print_marker(segment(-1.51, -2.8222, 0.1046, 3.2841), example_state(),
                 with_target_speed(speed.toStdString()), surface);

    const MarkerCalls drawn = split_marker_calls(surface, moving);
    // A failed check leaves the function here, so the line, and the dot when moving, are not null
    // further down.
    QVERIFY2(is_red_line(drawn.line), "expected the dot, if moving, then one red line");
    const std::vector<float>& line = drawn.line->args;
    // The expected positions are given to one decimal, so half a unit of that digit is allowed.
    constexpr double tolerance = 0.05;
    QVERIFY2(std::abs(line[0] - x1) < tolerance, qPrintable(QString::number(line[0])));
    QVERIFY2(std::abs(line[1] - y1) < tolerance, qPrintable(QString::number(line[1])));
    QVERIFY2(std::abs(line[2] - x2) < tolerance, qPrintable(QString::number(line[2])));
    QVERIFY2(std::abs(line[3] - y2) < tolerance, qPrintable(QString::number(line[3])));

    if (moving) {
        const std::vector<float>& dot = drawn.dot->args;
        QCOMPARE(dot[0], 44.0f);
        QVERIFY2(std::abs(dot[1] - dot_y) < tolerance, qPrintable(QString::number(dot[1])));
        // The radius is 0.05 of the sight scale, which is 1 at scale 20.
        QCOMPARE(dot[2], 1.0f);
        QCOMPARE(drawn.dot->fill_style_at_draw, fill_solid);
        QCOMPARE(drawn.dot->fill_color_at_draw, colours::bright_green);
    }
}

void PrintMarkerTest::reference_point_is_on_the_shifted_aim_mark_data() {
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("moving");
    QTest::addColumn<double>("scale");

    QTest::newRow("standing") << "0" << false << 20.0;
    QTest::newRow("away") << "36" << true << 20.0;
    QTest::newRow("towards") << "-36" << true << 20.0;
    QTest::newRow("away, scale 40") << "36" << true << 40.0;
    QTest::newRow("towards, scale 1") << "-36" << true << 1.0;
    // Shows that text after the number still gives a moving target. The size of the shift is not
    // compared, only that line and dot share it.
    QTest::newRow("fast, with trailing text") << "250 km/h" << true << 20.0;
}

void PrintMarkerTest::reference_point_is_on_the_shifted_aim_mark() {
    QFETCH(QString, speed);
    QFETCH(bool, moving);
    QFETCH(double, scale);

    const SightState state = example_state(60, scale);
    RecordingSurface standing;
    // The same segment and state at speed 0 serve as the baseline for the shape check at the end.
    // Starting the segment at (0, 0) makes the line's first end the reference point.
    print_marker(segment(0, 0, 3.5, -20), state, with_target_speed("0"), standing);
    RecordingSurface surface;
    print_marker(segment(0, 0, 3.5, -20), state, with_target_speed(speed.toStdString()), surface);

    const MarkerCalls drawn = split_marker_calls(surface, moving);
    QVERIFY(is_red_line(drawn.line));
    const std::vector<float>& line = drawn.line->args;
    // The origin lands on the centre's vertical, on the dot when moving and on
    // the aim mark itself when standing.
    QCOMPARE(line[0], 44.0f);
    if (moving) {
        QCOMPARE(drawn.dot->args[0], 44.0f);
        QCOMPARE(line[1], drawn.dot->args[1]);
        QCOMPARE(drawn.dot->args[2], static_cast<float>(0.05 * scale));
    } else {
        QCOMPARE(line[1], static_cast<float>(43.0 + state.sight_offset));
    }

    // The speed only moves the figure: the shape is the standing one.
    const std::vector<float>& still = standing.calls.at(0).args;
    // Subtracting the first end from the second cancels the shift, which leaves only the figure's
    // shape to compare.
    QVERIFY(std::abs((line[2] - line[0]) - (still[2] - still[0])) < 1e-4);
    QVERIFY(std::abs((line[3] - line[1]) - (still[3] - still[1])) < 1e-4);
}

void PrintMarkerTest::vertical_dive_gives_a_plan_view_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("picture_x");
    QTest::addColumn<double>("picture_y");

    // Straight down from 400 m at scale 20 the ground is a plan at 1 mm to
    // the metre along the track, narrowing across it with the slant distance.
    QTest::newRow("ahead, right") << 3.0 << 10.0 << 46.9991 << 33.0;
    QTest::newRow("behind, left") << -5.0 << -20.0 << 39.0062 << 63.0;
    // The result lies above the picture's top edge, so the row also requires that the line is
    // passed on uncut.
    QTest::newRow("far ahead") << 0.0 << 150.0 << 44.0 << -107.0;
    QTest::newRow("abeam") << 12.0 << 0.0 << 56.0 << 43.0;
}

void PrintMarkerTest::vertical_dive_gives_a_plan_view() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, picture_x);
    QFETCH(double, picture_y);

    const SightState state = example_state(90);
    RecordingSurface surface;
    print_marker(segment(x, y, 0, 0), state, with_target_speed(""), surface);

    QCOMPARE(surface.calls.size(), std::size_t{1});
    const std::vector<float>& line = surface.calls[0].args;
    QVERIFY2(std::abs(line[0] - picture_x) < 1e-3, qPrintable(QString::number(line[0])));
    QVERIFY2(std::abs(line[1] - picture_y) < 1e-3, qPrintable(QString::number(line[1])));
    // The second end is the ground origin, which in a vertical dive falls on the picture's centre
    // because the aim mark has no offset there.
    QVERIFY(std::abs(line[2] - 44) < 1e-3);
    QVERIFY(std::abs(line[3] - 43) < 1e-3);
}

// The tests only read recorded calls, so no application object is created. The moc output is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(PrintMarkerTest)
#include "test_print_marker.moc"
