// The thumb under the pointer as a window system delivers it: held in the
// trough, the thumb runs to the pointer and stops there, whatever drag went
// before; the scale's thumb dragged moves the picture as it goes.
#include "box_watchdog.h"
#include "form/form1.h"
#include "form/input_scroll_bar.h"
#include "input_driver.h"
#include "scroll_bar_part.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <memory>
#include <set>

using namespace stelovir;
using namespace stelovir::testing;

namespace {

// The point a fraction of the way along the bar's groove, from its top or left.
QPoint along_groove(const QScrollBar* bar, double fraction) {
    const QRect groove = scroll_bar_part(bar, QStyle::SC_ScrollBarGroove);
    if (bar->orientation() == Qt::Horizontal)
        return {groove.left() + qRound(fraction * (groove.width() - 1)), groove.center().y()};
    return {groove.center().x(), groove.top() + qRound(fraction * (groove.height() - 1))};
}

// The pointer's path when the thumb is grabbed and moved by `fraction` of
// the groove, in a few steps.
QList<QPoint> thumb_drag(const QScrollBar* bar, double fraction) {
    const QPoint grab = scroll_bar_part(bar, QStyle::SC_ScrollBarSlider).center();
    const QRect groove = scroll_bar_part(bar, QStyle::SC_ScrollBarGroove);
    const int length = bar->orientation() == Qt::Horizontal ? groove.width() : groove.height();
    const QPoint way = bar->orientation() == Qt::Horizontal ? QPoint(1, 0) : QPoint(0, 1);
    QList<QPoint> path{grab};
    constexpr int steps = 6;
    for (int i = 1; i <= steps; ++i)
        path << grab + way * qRound(fraction * length * i / steps);
    return path;
}

bool thumb_covers(const QScrollBar* bar, QPoint pointer) {
    return scroll_bar_part(bar, QStyle::SC_ScrollBarSlider).contains(pointer);
}

// A tall vertical bar on its own: the window's are too short for a trough.
class TallBar {
public:
    TallBar()
        : bar(Qt::Vertical, 1, 90, 60, nullptr) {
        bar.resize(17, 320);
        bar.show();
        bar.activateWindow();
        if (!QTest::qWaitForWindowActive(&bar))
            qFatal("the bar did not become active");
    }
    InputScrollBar bar;
};

Key key_named(const QString& name) {
    return name == "Home" ? keys::home() : keys::end();
}

} // namespace

class TroughAndDragTest : public QObject {
    Q_OBJECT
private slots:
    void trough_runs_to_the_pointer_after_a_drag_data();
    void trough_runs_to_the_pointer_after_a_drag();
    void dragged_scale_moves_the_picture_as_it_goes();
};

void TroughAndDragTest::trough_runs_to_the_pointer_after_a_drag_data() {
    QTest::addColumn<bool>("scale");
    QTest::addColumn<double>("drag");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("pointer");
    // The thumb is dragged away from where it was grabbed, sent to one end,
    // then held for in the trough near the other end: on its way it passes
    // the value it was grabbed at.
    QTest::newRow("scale, up past the grab") << true << 0.3 << "Home" << 0.92;
    QTest::newRow("scale, down past the grab") << true << 0.3 << "End" << 0.08;
    QTest::newRow("vertical, up past the grab") << false << 0.2 << "End" << 0.08;
    QTest::newRow("vertical, down past the grab") << false << -0.2 << "Home" << 0.92;
}

void TroughAndDragTest::trough_runs_to_the_pointer_after_a_drag() {
    QFETCH(bool, scale);
    QFETCH(double, drag);
    QFETCH(QString, key);
    QFETCH(double, pointer);
    const auto input = InputDriver::from_environment();
    std::unique_ptr<Form1> form;
    std::unique_ptr<TallBar> tall;
    QScrollBar* bar = nullptr;
    if (scale) {
        form = std::make_unique<Form1>();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        bar = form->findChild<QScrollBar*>("HScroll1");
    } else {
        tall = std::make_unique<TallBar>();
        bar = &tall->bar;
    }
    QVERIFY(bar);
    BoxWatchdog watchdog(*input, 0);

    const int grabbed = bar->value();
    input->drag(bar, thumb_drag(bar, drag), [](QPoint) {});
    QVERIFY2(QTest::qWaitFor([&] { return bar->value() != grabbed; }, 5000),
             "the drag did not move the thumb");
    bar->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return bar->hasFocus(); }, 5000));
    input->tap(key_named(key));
    // Home goes to the top or left end, where the vertical bar has its largest value.
    const int end_value = (key == "Home") == scale ? bar->minimum() : bar->maximum();
    QVERIFY(QTest::qWaitFor([&] { return bar->value() == end_value; }, 5000));

    // Held until the thumb has reached the pointer and a few repeats more.
    const QPoint at = along_groove(bar, pointer);
    QVERIFY(!thumb_covers(bar, at));
    QElapsedTimer since_reached;
    const bool reached = input->press_until(
        bar, at,
        [&] {
            if (!thumb_covers(bar, at))
                return false;
            if (!since_reached.isValid())
                since_reached.start();
            return since_reached.elapsed() > 400;
        },
        20000);
    QVERIFY2(reached, qPrintable(QString("the thumb stopped at %1").arg(bar->value())));
    const int stopped = bar->value();
    QVERIFY2(thumb_covers(bar, at), qPrintable(QString("the thumb ran on to %1").arg(stopped)));
    // Let go, it stays.
    QTest::qWait(200);
    QCOMPARE(bar->value(), stopped);
}

// Every place the thumb is dragged to shows in the value, the label and
// the picture, one redraw each, and letting go draws nothing more.
void TroughAndDragTest::dragged_scale_moves_the_picture_as_it_goes() {
    const auto input = InputDriver::from_environment();
    Form1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    BoxWatchdog watchdog(*input, 0);
    auto* bar = form.findChild<QScrollBar*>("HScroll1");
    const auto* label = form.findChild<QLabel*>("Label8");
    QVERIFY(bar && label);
    const int before = form.redraw_count();
    std::set<int> shown{bar->value()};
    QImage last_picture = form.picture();
    int moved = 0;
    input->drag(bar, thumb_drag(bar, 0.35), [&](QPoint) {
        const int position = bar->sliderPosition();
        if (shown.count(position))
            return;
        ++moved;
        shown.insert(position);
        QVERIFY2(
            QTest::qWaitFor([&] { return bar->value() == position; }, 5000),
            qPrintable(QString("the value stayed at %1 for %2").arg(bar->value()).arg(position)));
        QVERIFY(bar->isSliderDown());
        QCOMPARE(label->text(), QString::number(5 * position));
        QCOMPARE(form.state().sight_scale, double(position));
        QVERIFY(form.picture() != last_picture);
        last_picture = form.picture();
        QCOMPARE(form.redraw_count() - before, moved);
    });
    QVERIFY(moved >= 3);
    QVERIFY(!bar->isSliderDown());
    QCOMPARE(bar->value(), bar->sliderPosition());
    QCOMPARE(form.redraw_count() - before, moved);
}

QTEST_MAIN(TroughAndDragTest)
#include "test_trough_and_drag.moc"
