/*
 * Checks the Mk VIII sight's recorded drawing: a filled dot of radius S / 20, then a ring of
 * radius S broken into six arcs. The expected angles come from one table of whole degrees, and the
 * shared check allows them no slack. The picture is compared at S = 20 with a coarse tolerance and
 * at S = 1 and 40 with finer ones.
 */
#include "reticle_check.h"

#include "reticles/sight_mk8.h"

#include <QTest>

using namespace stelovir;
using namespace stelovir::testing;
using Op = SurfaceCall::Op;

namespace {

// Whole degrees turned into radians the way the sight does: single precision.
double degrees(const SightState& state, int k) {
    // The factor is itself single precision and the product is rounded to float again; starting
    // from a double-precision pi could give a neighbouring value and fail the exact comparison.
    return static_cast<float>(static_cast<double>(state.deg_to_rad) * k);
}

// The ring's arcs as whole degrees: the gaps are 4 degrees wide.
constexpr int arc_degrees[6][2] = {{2, 88},    {92, 178},  {182, 223},
                                   {227, 268}, {272, 313}, {317, 358}};

} // namespace

class SightMk8Test : public QObject {
    Q_OBJECT

private slots:
    void draws_seven_primitives() {
        const SightState state = reticle_state(44, 43, 20);
        RecordingSurface surface;
        sight_mk8(state, surface);
        QCOMPARE(surface.primitives().size(), std::size_t{7});
    }

    void start_up_picture_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<Op>("op");
        QTest::addColumn<QList<double>>("args");

        // Used here only for its radians per degree.
        const SightState state = reticle_state(44, 43, 20);
        QTest::newRow("1 dot") << 0 << Op::Circle << QList<double>{44, 43, 1};
        for (int i = 0; i < 6; ++i) {
            const int from = arc_degrees[i][0];
            const int to = arc_degrees[i][1];
            // Row names count from 1 with the dot first, while index counts from 0: the arc from 2
            // to 88 degrees is row 2 and index 1.
            QTest::addRow("%d arc %d to %d", i + 2, from, to)
                << i + 1 << Op::Arc
                << QList<double>{44, 43, 20, degrees(state, from), degrees(state, to)};
        }
    }

    void start_up_picture() {
        QFETCH(int, index);
        QFETCH(Op, op);
        QFETCH(QList<double>, args);
        const SightState state = reticle_state(44, 43, 20);
        RecordingSurface surface;
        sight_mk8(state, surface);
        const auto drawn = surface.primitives();
        QVERIFY(static_cast<std::size_t>(index) < drawn.size());
        check_primitive(drawn[index], op, args, 0.05);
    }

    // Only the radii follow the scale; the dot stays filled even when tiny.
    void scale_changes_only_the_radii_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("S 1") << 1.0;
        QTest::newRow("S 40") << 40.0;
    }

    void scale_changes_only_the_radii() {
        QFETCH(double, scale);
        const SightState state = reticle_state(44, 43, scale);
        RecordingSurface surface;
        sight_mk8(state, surface);
        const auto drawn = surface.primitives();
        QCOMPARE(drawn.size(), std::size_t{7});
        // At S = 1 the radius is 0.05, so the tolerance of the start-up picture would even accept
        // a dot of no size.
        check_primitive(drawn[0], Op::Circle, {44, 43, scale / 20}, 1e-6);
        QCOMPARE(drawn[0].fill_style_at_draw, fill_solid);
        QCOMPARE(drawn[0].fill_color_at_draw, colours::black);
        for (int i = 0; i < 6; ++i)
            check_primitive(drawn[1 + i], Op::Arc,
                            {44, 43, scale, degrees(state, arc_degrees[i][0]),
                             degrees(state, arc_degrees[i][1])},
                            1e-4);
    }
};

QTEST_APPLESS_MAIN(SightMk8Test)
#include "test_sight_mk8.moc"
