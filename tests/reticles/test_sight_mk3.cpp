#include "reticle_check.h"

#include "reticles/sight_mk3.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace stelovir;
using namespace stelovir::testing;
using Op = SurfaceCall::Op;

class SightMk3Test : public QObject {
    Q_OBJECT

    static std::vector<SurfaceCall> draw(int x, int y, double scale) {
        const SightState state = reticle_state(x, y, scale);
        RecordingSurface surface;
        sight_mk3(state, surface);
        return surface.primitives();
    }

private slots:
    void draws_eleven_primitives() { QCOMPARE(draw(44, 43, 20).size(), std::size_t{11}); }

    void start_up_picture_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<Op>("op");
        QTest::addColumn<QList<double>>("args");

        QTest::newRow("1 inner ring") << 0 << Op::Circle << QList<double>{44, 43, 20};
        QTest::newRow("2 middle ring") << 1 << Op::Circle << QList<double>{44, 43, 30};
        QTest::newRow("3 outer ring") << 2 << Op::Arc << QList<double>{44, 43, 40, 5.32, 4.1};
        QTest::newRow("4 up") << 3 << Op::Line << QList<double>{44, 35, 44, -7};
        QTest::newRow("5 down") << 4 << Op::Line << QList<double>{44, 51, 44, 93};
        QTest::newRow("6 left") << 5 << Op::Line << QList<double>{36, 43, -6, 43};
        QTest::newRow("7 right") << 6 << Op::Line << QList<double>{52, 43, 94, 43};
        QTest::newRow("8 upper left") << 7 << Op::Line << QList<double>{38.3, 37.3, 8.6, 7.6};
        QTest::newRow("9 upper right") << 8 << Op::Line << QList<double>{49.7, 37.3, 79.4, 7.6};
        QTest::newRow("10 lower right") << 9 << Op::Line << QList<double>{49.7, 48.7, 79.4, 78.4};
        QTest::newRow("11 lower left") << 10 << Op::Line << QList<double>{38.3, 48.7, 8.6, 78.4};
    }

    void start_up_picture() {
        QFETCH(int, index);
        QFETCH(Op, op);
        QFETCH(QList<double>, args);
        const auto drawn = draw(44, 43, 20);
        QVERIFY(static_cast<std::size_t>(index) < drawn.size());
        check_primitive(drawn[index], op, args, 0.05);
    }

    // At S = 1 every spoke runs from 0.4 to 2.5 mm along its direction.
    void smallest_scale() {
        const auto drawn = draw(44, 43, 1);
        QCOMPARE(drawn.size(), std::size_t{11});
        check_primitive(drawn[0], Op::Circle, {44, 43, 1}, 1e-4);
        check_primitive(drawn[1], Op::Circle, {44, 43, 1.5}, 1e-4);
        check_primitive(drawn[2], Op::Arc, {44, 43, 2, 5.32, 4.1}, 1e-4);
        // Directions in screen terms (y down): up, down, left, right, then the diagonals.
        const double h = std::numbers::sqrt2 / 2;
        const double dir[][2] = {{0, -1},  {0, 1},  {-1, 0}, {1, 0},
                                 {-h, -h}, {h, -h}, {h, h},  {-h, h}};
        for (int i = 0; i < 8; ++i) {
            check_primitive(drawn[3 + i], Op::Line,
                            {44 + 0.4 * dir[i][0], 43 + 0.4 * dir[i][1], 44 + 2.5 * dir[i][0],
                             43 + 2.5 * dir[i][1]},
                            1e-4);
            if (QTest::currentTestFailed()) {
                qInfo("at spoke %d", i + 1);
                return;
            }
        }
    }

    // Of the points at 2 S above, left of, right of and below the centre, the
    // outer ring passes through all but the one below; the lower spoke runs
    // through that gap.
    void outer_ring_open_only_below() {
        const auto drawn = draw(44, 43, 20);
        const SurfaceCall& ring = drawn[2];
        QCOMPARE(ring.op, Op::Arc);
        const double start = ring.args[3];
        const double end = ring.args[4];
        constexpr double pi = std::numbers::pi;
        QVERIFY(arc_covers(start, end, 0));
        QVERIFY(arc_covers(start, end, pi / 2));
        QVERIFY(arc_covers(start, end, pi));
        QVERIFY(!arc_covers(start, end, 3 * pi / 2));
        // The gap is about 70 degrees wide, lying around straight down.
        QVERIFY(std::abs((start - end) * 180 / pi - 70) < 0.5);
        QVERIFY(!arc_covers(start, end, 3 * pi / 2 - 0.6));
        QVERIFY(!arc_covers(start, end, 3 * pi / 2 + 0.6));
        // The ring's ends, about (X + 1.14 S, Y + 1.64 S) and (X - 1.15 S, Y + 1.64 S).
        const double r = ring.args[2];
        QVERIFY(std::abs(44 + r * std::cos(start) - (44 + 1.14 * 20)) < 0.2);
        QVERIFY(std::abs(43 - r * std::sin(start) - (43 + 1.64 * 20)) < 0.2);
        QVERIFY(std::abs(44 + r * std::cos(end) - (44 - 1.15 * 20)) < 0.2);
        QVERIFY(std::abs(43 - r * std::sin(end) - (43 + 1.64 * 20)) < 0.2);
        // The lower spoke goes straight down, past the ring's radius.
        const SurfaceCall& down = drawn[4];
        QCOMPARE(down.args[0], 44.0f);
        QCOMPARE(down.args[2], 44.0f);
        QVERIFY(down.args[1] - 43 < r && down.args[3] - 43 > r);
    }
};

QTEST_APPLESS_MAIN(SightMk3Test)
#include "test_sight_mk3.moc"
