/*
 * Checks the Type 89 sight's drawing for the centre (44, 43) and S = 20: three whole rings, then
 * four arms drawn up, down, left and right. Each test draws afresh through one helper that returns
 * the primitives alone, and a row's index is a position in that list, so the drawing order is
 * checked too.
 */
#include "reticle_check.h"

#include "reticles/sight_type89.h"

#include <QTest>

using namespace stelovir;
using namespace stelovir::testing;
using Op = SurfaceCall::Op;

class SightType89Test : public QObject {
    Q_OBJECT

    static std::vector<SurfaceCall> draw(int x, int y, double scale) {
        const SightState state = reticle_state(x, y, scale);
        RecordingSurface surface;
        sight_type89(state, surface);
        return surface.primitives();
    }

private slots:
    void draws_seven_primitives() { QCOMPARE(draw(44, 43, 20).size(), std::size_t{7}); }

    void start_up_picture_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<Op>("op");
        QTest::addColumn<QList<double>>("args");

        QTest::newRow("1 inner ring") << 0 << Op::Circle << QList<double>{44, 43, 20.4};
        QTest::newRow("2 middle ring") << 1 << Op::Circle << QList<double>{44, 43, 31};
        QTest::newRow("3 outer ring") << 2 << Op::Circle << QList<double>{44, 43, 41.2};
        // The arms start 8 from the centre and end 50 from it: 43 - 8 = 35 and 43 - 50 = -7.
        QTest::newRow("4 up") << 3 << Op::Line << QList<double>{44, 35, 44, -7};
        QTest::newRow("5 down") << 4 << Op::Line << QList<double>{44, 51, 44, 93};
        QTest::newRow("6 left") << 5 << Op::Line << QList<double>{36, 43, -6, 43};
        QTest::newRow("7 right") << 6 << Op::Line << QList<double>{52, 43, 94, 43};
    }

    void start_up_picture() {
        QFETCH(int, index);
        QFETCH(Op, op);
        QFETCH(QList<double>, args);
        const auto drawn = draw(44, 43, 20);
        QVERIFY(static_cast<std::size_t>(index) < drawn.size());
        check_primitive(drawn[index], op, args, 0.05);
    }
};

QTEST_APPLESS_MAIN(SightType89Test)
#include "test_sight_type89.moc"
