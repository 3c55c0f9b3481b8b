/*
 * Draws two targets onto a recording surface and checks the recorded calls and the outline tables
 * behind them. A speed text and a dive angle become controls and a solved state, the target's
 * routine turns these into calls, and the tests read the calls back by position. A target at rest
 * gives one Line per segment; a moving one gives four calls per segment, the Line last. Outline
 * and drawing routine come from the same table entry, so their counts can be compared. Segment
 * numbers in the data rows start at 1 and are lowered by 1 on access.
 */
#include "redraw/routine_table.h"

#include "example_state.h"
#include "support/recording_surface.h"

#include <QList>
#include <QPointF>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <utility>

using namespace stelovir;
using namespace stelovir::testing;
using Op = SurfaceCall::Op;

namespace {

// These names are the keys find_target looks up; toStdString hands them over as UTF-8.
const QString tank = QStringLiteral("Танк Т-34");
const QString carrier = QStringLiteral("Авианосец Акаги");

// The target of that name in the table of targets; the test fails without one.
const TargetRoutine& target_named(const QString& name) {
    const TargetRoutine* target = find_target(name.toStdString());
    if (target == nullptr)
        qFatal("no target named %s", qPrintable(name));
    // qFatal ends the program, so this line is reached only with a target that was found.
    return *target;
}

void draw(const QString& target, const SightState& state, const ControlView& controls,
          Surface& surface) {
    target_named(target).draw(state, controls, surface);
}

std::span<const OutlineSegment> outline(const QString& target) {
    return target_named(target).outline;
}

// Each call solves a new state and fills a new surface, so two drawings share nothing and can be
// compared call by call. The speed travels as text because the routine is given it through the
// controls.
RecordingSurface drawn(const QString& target, const QString& speed, double dive_degrees = 60) {
    RecordingSurface surface;
    draw(target, example_state(dive_degrees), with_target_speed(speed.toStdString()), surface);
    return surface;
}

// Keeps the drawing order and drops the dot and fill calls, so element i is segment i + 1 for
// targets at rest and moving alike.
std::vector<SurfaceCall> lines_of(const RecordingSurface& surface) {
    std::vector<SurfaceCall> lines;
    for (const SurfaceCall& call : surface.calls)
        if (call.op == Op::Line)
            lines.push_back(call);
    return lines;
}

// Both targets, for tests that hold for each.
void add_target_column() {
    QTest::addColumn<QString>("target");
}

} // namespace

class OutlinesTest : public QObject {
    Q_OBJECT

private slots:
    void issues_every_segment_in_order_data();
    void issues_every_segment_in_order();
    void lands_outline_points_data();
    void lands_outline_points();
    void outline_parts_are_closed_or_open_chains_data();
    void outline_parts_are_closed_or_open_chains();
    void outline_extents_data();
    void outline_extents();
    void hostile_target_speed_gives_finite_values_data();
    void hostile_target_speed_gives_finite_values();
};

void OutlinesTest::issues_every_segment_in_order_data() {
    add_target_column();
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("segments");

    QTest::newRow("tank, moving away") << tank << "36" << 58;
    QTest::newRow("tank, coming") << tank << "-36" << 58;
    QTest::newRow("carrier, moving away") << carrier << "36" << 47;
    QTest::newRow("carrier, coming") << carrier << "-36" << 47;
}

void OutlinesTest::issues_every_segment_in_order() {
    QFETCH(QString, target);
    QFETCH(QString, speed);
    QFETCH(int, segments);

    const RecordingSurface standing = drawn(target, "0");
    QCOMPARE(standing.calls.size(), std::size_t(segments));
    for (const SurfaceCall& call : standing.calls) {
        QCOMPARE(call.op, Op::Line);
        QVERIFY(call.coloured);
        QCOMPARE(call.colour, colours::red);
    }

    // Moving: the same dot just before every segment, and every segment the
    // standing one moved down (or up) by the same amount.
    const RecordingSurface moving = drawn(target, speed);
    // Each segment brings FillColor, FillStyle, Circle and Line in that order, so the tank's 58
    // segments make 232 calls and the first dot sits at index 2.
    QCOMPARE(moving.calls.size(), std::size_t(4 * segments));
    const SurfaceCall& first_dot = moving.calls[2];
    // A Circle's second argument is its y. Without target speed that y would be the reticle
    // centre's 43 mm plus the sight offset, so the difference is the shift caused by the speed.
    const float shift = first_dot.args[1] - (43.0f + example_state().sight_offset);
    // Without a real shift the comparisons below would pass even if the speed were ignored.
    QVERIFY(std::abs(shift) > 1);
    for (int i = 0; i < segments; ++i) {
        const SurfaceCall* call = &moving.calls[4 * i];
        QCOMPARE(call[0].op, Op::FillColor);
        QCOMPARE(call[0].colour, colours::bright_green);
        QCOMPARE(call[1].op, Op::FillStyle);
        QCOMPARE(call[1].style, fill_solid);
        QCOMPARE(call[2].op, Op::Circle);
        QVERIFY(call[2].args == first_dot.args);
        QCOMPARE(call[3].op, Op::Line);
        QCOMPARE(call[3].colour, colours::red);

        const std::vector<float>& still = standing.calls[i].args;
        const std::vector<float>& line = call[3].args;
        // The x values must match, since the target moves along y only. The y values get a small
        // tolerance because the shift and both coordinates are rounded to float.
        QCOMPARE(line[0], still[0]);
        QCOMPARE(line[2], still[2]);
        QVERIFY2(std::abs(line[1] - still[1] - shift) < 1e-3, describe(call[3]).c_str());
        QVERIFY2(std::abs(line[3] - still[3] - shift) < 1e-3, describe(call[3]).c_str());
    }
}

void OutlinesTest::lands_outline_points_data() {
    add_target_column();
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("segment"); // 1-based, in drawing order
    QTest::addColumn<int>("end");     // 1 or 2
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    // The start-up solution; every point is checked at two segments that
    // share it, which pins the drawing order.
    QTest::newRow("tank rear left corner, 1") << tank << "0" << 1 << 2 << 42.6 << 68.9;
    QTest::newRow("tank rear left corner, 7") << tank << "0" << 7 << 1 << 42.6 << 68.9;
    QTest::newRow("tank muzzle corner, 29") << tank << "0" << 29 << 2 << 44.1 << 64.0;
    QTest::newRow("tank muzzle corner, 30") << tank << "0" << 30 << 1 << 44.1 << 64.0;
    // The shift can be read off the rows: 68.9 to 96.2 and 64.0 to 91.3 are both 27.3 down, while
    // coming gives 43.5 and 38.6, both 25.4 up. The same speed either way does not shift the
    // picture by the same distance.
    QTest::newRow("tank away, 1") << tank << "36" << 1 << 2 << 42.6 << 96.2;
    QTest::newRow("tank away, 29") << tank << "36" << 29 << 2 << 44.1 << 91.3;
    QTest::newRow("tank coming, 7") << tank << "-36" << 7 << 1 << 42.6 << 43.5;
    QTest::newRow("tank coming, 30") << tank << "-36" << 30 << 1 << 44.1 << 38.6;

    // Sharing a corner does not mean end to start: segments 11 and 12 both begin at the bow point.
    // Its negative y is expected as it is, so the routine does not clip.
    QTest::newRow("bow point, 11") << carrier << "0" << 11 << 1 << 44.0 << -25.7;
    QTest::newRow("bow point, 12") << carrier << "0" << 12 << 1 << 44.0 << -25.7;
    QTest::newRow("stern point, 3") << carrier << "0" << 3 << 2 << 44.0 << 186.7;
    QTest::newRow("stern point, 4") << carrier << "0" << 4 << 2 << 44.0 << 186.7;
    QTest::newRow("forward deck right, 6") << carrier << "0" << 6 << 1 << 51.3 << -20.9;
    QTest::newRow("forward deck right, 23") << carrier << "0" << 23 << 1 << 51.3 << -20.9;
    QTest::newRow("forward deck left, 6") << carrier << "0" << 6 << 2 << 36.5 << -20.9;
    QTest::newRow("forward deck left, 24") << carrier << "0" << 24 << 1 << 36.5 << -20.9;
    QTest::newRow("aft deck right, 1") << carrier << "0" << 1 << 1 << 51.8 << 184.5;
    QTest::newRow("aft deck right, 20") << carrier << "0" << 20 << 2 << 51.8 << 184.5;
    QTest::newRow("aft deck left, 1") << carrier << "0" << 1 << 2 << 28.6 << 184.5;
    QTest::newRow("aft deck left, 17") << carrier << "0" << 17 << 1 << 28.6 << 184.5;
    QTest::newRow("widest left, 35") << carrier << "0" << 35 << 1 << 26.6 << 66.0;
    QTest::newRow("widest left, 36") << carrier << "0" << 36 << 2 << 26.6 << 66.0;
    QTest::newRow("widest right, 25") << carrier << "0" << 25 << 2 << 54.9 << 65.4;
    QTest::newRow("widest right, 33") << carrier << "0" << 33 << 1 << 54.9 << 65.4;
}

void OutlinesTest::lands_outline_points() {
    QFETCH(QString, target);
    QFETCH(QString, speed);
    QFETCH(int, segment);
    QFETCH(int, end);
    QFETCH(double, x);
    QFETCH(double, y);

    const std::vector<SurfaceCall> lines = lines_of(drawn(target, speed));
    QCOMPARE(lines.size(), outline(target).size());
    const SurfaceCall& line = lines.at(segment - 1);
    // A Line's arguments are x1, y1, x2, y2, so end 1 reads indexes 0 and 1, end 2 reads 2 and 3.
    const float got_x = line.args[end == 1 ? 0 : 2];
    const float got_y = line.args[end == 1 ? 1 : 3];
    // The rows give one decimal, and 0.05 is half a step of it.
    QVERIFY2(std::abs(got_x - x) < 0.05 && std::abs(got_y - y) < 0.05, describe(line).c_str());
}

void OutlinesTest::outline_parts_are_closed_or_open_chains_data() {
    add_target_column();
    QTest::addColumn<QList<int>>("segments");
    QTest::addColumn<QList<QPointF>>("open_ends");

    auto range = [](int first, int last) {
        QList<int> numbers;
        for (int i = first; i <= last; ++i)
            numbers << i;
        return numbers;
    };

    // The numbers of a part need not be consecutive, because the table is in drawing order; this
    // part skips segment 3. An empty list of open ends asks for a closed outline.
    QTest::newRow("tank sides") << tank << (QList<int>{1, 2} + range(4, 17)) << QList<QPointF>{};
    QTest::newRow("tank roof") << tank << QList<int>{22, 23, 26, 27, 28}
                               << QList<QPointF>{{-0.2692, 1.3838}, {0.3438, 1.3838}};
    QTest::newRow("gun barrel") << tank << range(29, 32) << QList<QPointF>{};
    QTest::newRow("gun mantlet") << tank << range(33, 41)
                                 << QList<QPointF>{{-0.015, 1.8252}, {0.1046, 1.8252}};
    QTest::newRow("turret") << tank << range(42, 58)
                            << QList<QPointF>{{-0.2766, 1.3389}, {0.3438, 1.3389}};
    QTest::newRow("flight deck") << carrier << (QList<int>{1, 6} + range(17, 47))
                                 << QList<QPointF>{};
    // Four segments in an open chain have eight ends: three inner corners used twice and the two
    // free ends used once.
    QTest::newRow("stern tip") << carrier << range(2, 5)
                               << QList<QPointF>{{2.2067, -128.5098}, {-2.2067, -128.5098}};
    QTest::newRow("bow tip") << carrier << range(7, 16)
                             << QList<QPointF>{{3.4952, 123.0894}, {-3.4952, 123.0894}};
}

void OutlinesTest::outline_parts_are_closed_or_open_chains() {
    QFETCH(QString, target);
    QFETCH(QList<int>, segments);
    QFETCH(QList<QPointF>, open_ends);

    // Every corner of a part joins exactly two of its segments, except the
    // two free ends of an open chain.
    const std::span<const OutlineSegment> table = outline(target);
    // The key is the exact pair of doubles, so a shared corner needs identical values in both
    // segments. A difference in the last place would make two corners used once each.
    std::map<std::pair<double, double>, int> uses;
    for (const int number : segments) {
        const OutlineSegment& s = table[number - 1];
        ++uses[{s.x1, s.y1}];
        ++uses[{s.x2, s.y2}];
    }
    for (const auto& [point, count] : uses) {
        const bool free_end = open_ends.contains(QPointF(point.first, point.second));
        QVERIFY2(count == (free_end ? 1 : 2), qPrintable(QStringLiteral("(%1, %2) used %3 times")
                                                             .arg(point.first)
                                                             .arg(point.second)
                                                             .arg(count)));
    }
    // An expected free end that no segment touches would otherwise go unnoticed.
    for (const QPointF& end : open_ends)
        QVERIFY(uses.contains({end.x(), end.y()}));
}

void OutlinesTest::outline_extents_data() {
    add_target_column();
    QTest::addColumn<double>("min_x");
    QTest::addColumn<double>("max_x");
    QTest::addColumn<double>("min_y");
    QTest::addColumn<double>("max_y");

    // These are the table's own coordinates, before the solution is applied. The tank is centred
    // in x but not in y, the carrier the other way round, so a table shifted to its middle would
    // fail here.
    QTest::newRow("tank") << tank << -1.51 << 1.51 << -2.8222 << 3.2841;
    QTest::newRow("carrier") << carrier << -19.4684 << 12.2571 << -130.6069 << 130.6069;
}

void OutlinesTest::outline_extents() {
    QFETCH(QString, target);
    QFETCH(double, min_x);
    QFETCH(double, max_x);
    QFETCH(double, min_y);
    QFETCH(double, max_y);

    std::vector<double> xs;
    std::vector<double> ys;
    for (const OutlineSegment& s : outline(target)) {
        xs.insert(xs.end(), {s.x1, s.x2});
        ys.insert(ys.end(), {s.y1, s.y2});
    }
    QCOMPARE(*std::ranges::min_element(xs), min_x);
    QCOMPARE(*std::ranges::max_element(xs), max_x);
    QCOMPARE(*std::ranges::min_element(ys), min_y);
    QCOMPARE(*std::ranges::max_element(ys), max_y);
}

void OutlinesTest::hostile_target_speed_gives_finite_values_data() {
    QTest::addColumn<QString>("speed");
    QTest::addColumn<double>("dive_degrees");
    QTest::addColumn<bool>("moving");
    QTest::addColumn<QString>("draws_as"); // a text drawing the same picture, or empty

    QTest::newRow("1e300") << "1e300" << 60.0 << true << "";
    QTest::newRow("-1e300") << "-1e300" << 60.0 << true << "";
    // 1e309 is beyond the largest double and reads as infinity; it must still draw the picture
    // that 1e300 gives, not one with infinite coordinates.
    QTest::newRow("1e309 is the limit of 1e300") << "1e309" << 60.0 << true << "1e300";
    QTest::newRow("-1e309 is the limit of -1e300") << "-1e309" << 60.0 << true << "-1e300";
    // Texts that read as 0 leave the target at rest, so no dots are expected.
    QTest::newRow("letters") << "abc" << 60.0 << false << "0";
    QTest::newRow("empty") << "" << 60.0 << false << "0";
    QTest::newRow("inf is not a number") << "inf" << 60.0 << false << "0";
    QTest::newRow("nan is not a number") << "nan" << 60.0 << false << "0";
    // Straight down the sight line to an infinitely far point is the
    // horizon, a right angle off the axis: the tangent is huge, not infinite.
    QTest::newRow("1e309, vertical dive") << "1e309" << 90.0 << true << "1e300";
    QTest::newRow("-1e309, vertical dive") << "-1e309" << 90.0 << true << "-1e300";
}

void OutlinesTest::hostile_target_speed_gives_finite_values() {
    QFETCH(QString, speed);
    QFETCH(double, dive_degrees);
    QFETCH(bool, moving);
    QFETCH(QString, draws_as);

    for (const QString& target : {tank, carrier}) {
        const RecordingSurface surface = drawn(target, speed, dive_degrees);
        // The count shows whether the speed was taken as movement: the tank gives 232 calls when
        // moving, 58 when not.
        const std::size_t per_segment = moving ? 4 : 1;
        QCOMPARE(surface.calls.size(), per_segment * outline(target).size());
        for (const SurfaceCall& call : surface.calls)
            for (const float value : call.args)
                QVERIFY2(std::isfinite(value),
                         qPrintable(target + ": " + QString::fromStdString(describe(call))));

        if (!draws_as.isEmpty()) {
            // The arguments must be equal, not just close: both speeds have to end at the same
            // limit once stored as float. The sizes are compared first, so one index serves both
            // lists.
            const RecordingSurface same = drawn(target, draws_as, dive_degrees);
            QCOMPARE(surface.calls.size(), same.calls.size());
            for (std::size_t i = 0; i < same.calls.size(); ++i)
                QVERIFY2(
                    surface.calls[i].args == same.calls[i].args,
                    qPrintable(target + ": " + QString::fromStdString(describe(surface.calls[i]))));
        }
    }
}

QTEST_APPLESS_MAIN(OutlinesTest)
#include "test_outlines.moc"
