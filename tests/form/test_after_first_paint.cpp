// Work put off until a window's first picture is on the screen runs once:
// right after that paint, or half a second on for a window that never paints.
#include "form/after_first_paint.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QtTest>

using namespace stelovir;

namespace {

// Notes how many paints it had when the work ran.
class CountingWindow final : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class AfterFirstPaintTest : public QObject {
    Q_OBJECT
private slots:
    void runs_once_after_the_first_paint();
    void runs_for_a_window_that_never_paints();
};

void AfterFirstPaintTest::runs_once_after_the_first_paint() {
    CountingWindow window;
    int runs = 0;
    int paints_before = -1;
    new AfterFirstPaint(window, [&] {
        ++runs;
        paints_before = window.paints;
    });
    window.resize(100, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    QCOMPARE(paints_before, 1);
    window.repaint();
    QTest::qWait(700); // past the latest time too
    QCOMPARE(runs, 1);
}

void AfterFirstPaintTest::runs_for_a_window_that_never_paints() {
    QWidget window; // never shown
    int runs = 0;
    QElapsedTimer clock;
    clock.start();
    new AfterFirstPaint(window, [&] { ++runs; });
    QTest::qWait(100);
    QCOMPARE(runs, 0);
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 2000);
    QVERIFY(clock.elapsed() >= 450);
    QTest::qWait(200);
    QCOMPARE(runs, 1);
}

QTEST_MAIN(AfterFirstPaintTest)
#include "test_after_first_paint.moc"
