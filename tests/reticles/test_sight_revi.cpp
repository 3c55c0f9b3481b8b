/*
 * Checks the Revi sight's drawing against two separate expectations: a table of rounded
 * coordinates for the centre (44, 43) and S = 20, and lines computed from distances at other
 * scales. Both list the figure in drawing order, that is ring, arms, then upper, lower, left and
 * right ticks, so a changed order fails even if the picture looks the same. The remaining tests
 * cover the state, into which the sight writes its unit and tick.
 */
#include "reticle_check.h"

#include "reticles/sight_revi.h"

#include <QTest>

using namespace stelovir;
using namespace stelovir::testing;
using Op = SurfaceCall::Op;

namespace {

// Revi drawn from its description in words: a ring of radius S, arms from a
// gap of 0.16 S (the lower arm from the centre) out to 6.5 or 5.5 units,
// ticks one unit U = S / 3 apart, S / 7 long, none at 3 units.
QList<QList<double>> revi_by_distances(double x, double y, double s) {
    const double u = s / 3;
    // Half of a tick's length, as each tick reaches equally far to both sides of its arm. At S =
    // 20 it is about 1.43, so an upper tick spans x from 42.6 to 45.4.
    const double half = s / 14;
    QList<QList<double>> lines;
    lines << QList<double>{x, y - 0.16 * s, x, y - 6.5 * u} << QList<double>{x, y, x, y + 5.5 * u}
          << QList<double>{x - 0.16 * s, y, x - 6.5 * u, y}
          << QList<double>{x + 0.16 * s, y, x + 6.5 * u, y};
    // Ticks run from the outermost inwards. The upper arm reaches 6.5 units and has a tick at 6,
    // the lower one ends at 5.5 and starts with 5, which gives 5 + 4 + 5 + 5 = 19 ticks in all.
    for (const int k : {6, 5, 4, 2, 1})
        lines << QList<double>{x - half, y - k * u, x + half, y - k * u};
    for (const int k : {5, 4, 2, 1})
        lines << QList<double>{x - half, y + k * u, x + half, y + k * u};
    // Ticks on the side arms start at their lower end, y + half; arguments are compared by
    // position, so swapped ends would fail.
    for (const int k : {6, 5, 4, 2, 1})
        lines << QList<double>{x - k * u, y + half, x - k * u, y - half};
    for (const int k : {6, 5, 4, 2, 1})
        lines << QList<double>{x + k * u, y + half, x + k * u, y - half};
    return lines;
}

} // namespace

class SightReviTest : public QObject {
    Q_OBJECT

private slots:
    void draws_twenty_four_primitives() {
        SightState state = reticle_state(44, 43, 20);
        RecordingSurface surface;
        Sight_revi(state, surface);
        // One ring, four arms and 19 ticks.
        QCOMPARE(surface.primitives().size(), std::size_t{24});
    }

    void start_up_picture_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<Op>("op");
        QTest::addColumn<QList<double>>("args");

        QTest::newRow("1 ring") << 0 << Op::Circle << QList<double>{44, 43, 20};
        QTest::newRow("2 upper arm") << 1 << Op::Line << QList<double>{44, 39.8, 44, -0.3};
        QTest::newRow("3 lower arm") << 2 << Op::Line << QList<double>{44, 43, 44, 79.7};
        QTest::newRow("4 left arm") << 3 << Op::Line << QList<double>{40.8, 43, 0.7, 43};
        QTest::newRow("5 right arm") << 4 << Op::Line << QList<double>{47.2, 43, 87.3, 43};
        // Heights of the ticks 6, 5, 4, 2 and 1 units above the centre, to one decimal: 43 - 6 *
        // 20 / 3 = 3, then 43 - 5 * 20 / 3 = 9.7.
        const double up[] = {3, 9.7, 16.3, 29.7, 36.3};
        for (int i = 0; i < 5; ++i)
            QTest::addRow("%d upper tick", 6 + i)
                << 5 + i << Op::Line << QList<double>{42.6, up[i], 45.4, up[i]};
        const double down[] = {76.3, 69.7, 56.3, 49.7};
        for (int i = 0; i < 4; ++i)
            QTest::addRow("%d lower tick", 11 + i)
                << 10 + i << Op::Line << QList<double>{42.6, down[i], 45.4, down[i]};
        const double left[] = {4, 10.7, 17.3, 30.7, 37.3};
        for (int i = 0; i < 5; ++i)
            QTest::addRow("%d left tick", 15 + i)
                << 14 + i << Op::Line << QList<double>{left[i], 44.4, left[i], 41.6};
        const double right[] = {84, 77.3, 70.7, 57.3, 50.7};
        for (int i = 0; i < 5; ++i)
            QTest::addRow("%d right tick", 20 + i)
                << 19 + i << Op::Line << QList<double>{right[i], 44.4, right[i], 41.6};
    }

    void start_up_picture() {
        QFETCH(int, index);
        QFETCH(Op, op);
        QFETCH(QList<double>, args);
        SightState state = reticle_state(44, 43, 20);
        RecordingSurface surface;
        Sight_revi(state, surface);
        const auto drawn = surface.primitives();
        QVERIFY(static_cast<std::size_t>(index) < drawn.size());
        check_primitive(drawn[index], op, args, 0.05);
    }

    // The whole figure at several scales against its description, closely.
    void figure_at_scale_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("S 1") << 1.0;
        QTest::newRow("S 40") << 40.0;
    }

    void figure_at_scale() {
        QFETCH(double, scale);
        SightState state = reticle_state(44, 43, scale);
        RecordingSurface surface;
        Sight_revi(state, surface);
        const auto drawn = surface.primitives();
        const QList<QList<double>> lines = revi_by_distances(44, 43, scale);
        // Has to hold before the loop, which indexes drawn by the length of lines.
        QCOMPARE(drawn.size(), static_cast<std::size_t>(1 + lines.size()));
        check_primitive(drawn[0], Op::Circle, {44, 43, scale}, 1e-4);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            check_primitive(drawn[1 + i], Op::Line, lines[i], 1e-4);
            if (QTest::currentTestFailed()) {
                // Counted from 1 with the ring first, so the upper arm, lines[0], is primitive 2.
                qInfo("at primitive %d", static_cast<int>(i + 2));
                return;
            }
        }
    }

    void stores_unit_and_tick_of_the_current_scale() {
        SightState state = reticle_state(44, 43, 20);
        RecordingSurface surface;
        Sight_revi(state, surface);
        QCOMPARE(state.revi_unit, 20.0 / 3);
        // Drawing the same state again shows whether the values follow the scale. revi_tick is
        // half of a tick's length: 30 / 14 = 15 / 7.
        state.sight_scale = 30;
        Sight_revi(state, surface);
        QCOMPARE(state.revi_unit, 10.0);
        QCOMPARE(state.revi_tick, 15.0 / 7);
        // At zero scale the values left by the drawing before must be overwritten with zero, not
        // kept.
        state.center_x = state.center_y = 0;
        state.sight_scale = 0;
        Sight_revi(state, surface);
        QCOMPARE(state.revi_unit, 0.0);
        QCOMPARE(state.revi_tick, 0.0);
    }

    void changes_nothing_else_in_the_state() {
        SightState state = reticle_state(44, 43, 20);
        // Given values other than zero, so that a sight which reset either field would be noticed.
        state.sight_offset = 7.5f;
        state.lead_angle = 0.1;
        RecordingSurface surface;
        Sight_revi(state, surface);
        QCOMPARE(state.center_x, 44);
        QCOMPARE(state.center_y, 43);
        QCOMPARE(state.sight_scale, 20.0);
        QCOMPARE(state.sight_offset, 7.5f);
        QCOMPARE(state.lead_angle, 0.1);
    }
};

QTEST_APPLESS_MAIN(SightReviTest)
#include "test_sight_revi.moc"
