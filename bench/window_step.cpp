// Times steps through the real window on a real X server: a press on an
// arrow of the dive-angle scroll bar, the whole cascade of handlers and the
// redraw, and the window's repaint up to the end of its flush. Also times the
// sight picture's own paint. The steps run 25 up and 25 down, through values
// the caption has not shown lately, as a user scrolls. Prints the medians, in
// microseconds:
//   step <us> repaint <us> picture <us>
// Run it with DISPLAY naming an X server and QT_QPA_PLATFORM=xcb.
#include "form/form1.h"
#include "handled_events.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The handling times of one kind of event on one object while armed.
struct EventTimes {
    EventTimes(QObject& target, QEvent::Type type)
        : watch(target, type, [this](Clock::time_point began, Clock::time_point ended) {
            if (armed)
                times.push_back(microseconds(ended - began));
        }) {}

    bool armed = false;
    std::vector<double> times;
    stelovir::bench::HandledEvents watch;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // No step below can raise a message; one that did would not be shown.
    stelovir::Form1 form([](const QString&, const QString&, stelovir::MessageIcon) {});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 2;
    QTest::qWait(50);

    QWindow* window = form.windowHandle();
    auto* bar = form.findChild<QScrollBar*>(QStringLiteral("VScroll2"));
    auto* picture = form.findChild<QWidget*>(QStringLiteral("bomb_sight"));
    if (!window || !bar || !picture)
        return 2;
    // The two arrows, near the ends of the bar, in the window's coordinates.
    const QPoint top = bar->mapTo(&form, QPoint(bar->width() / 2, 2));
    const QPoint bottom = bar->mapTo(&form, QPoint(bar->width() / 2, bar->height() - 3));

    EventTimes repaint(form, QEvent::UpdateRequest);
    EventTimes picture_paint(*picture, QEvent::Paint);
    std::vector<double> steps;
    constexpr int warm_up = 20;
    constexpr int measured = 200;
    for (int i = 0; i < warm_up + measured; ++i) {
        const QPoint arrow = (i / 25) % 2 ? bottom : top;
        const int value = bar->value();
        repaint.armed = picture_paint.armed = i >= warm_up;
        const auto start = Clock::now();
        QTest::mousePress(window, Qt::LeftButton, {}, arrow);
        QCoreApplication::sendPostedEvents(&form, QEvent::UpdateRequest);
        const auto end = Clock::now();
        repaint.armed = picture_paint.armed = false;
        QTest::mouseRelease(window, Qt::LeftButton, {}, arrow);
        QCoreApplication::processEvents();
        if (bar->value() == value)
            return 3; // the press missed the arrow
        if (i >= warm_up)
            steps.push_back(microseconds(end - start));
    }
    std::printf("step %.1f repaint %.1f picture %.1f\n", median(steps), median(repaint.times),
                median(picture_paint.times));
    return 0;
}
