/*
 * A timer looks through the application's top-level widgets every 20 ms, records each message box
 * it has not met before and, once the reading time is over, has its button clicked through the
 * input driver. The list of watched boxes carries the state from one look to the next: which boxes
 * are known and when each is to be pressed. Boxes still open at destruction are closed directly.
 */
#include "box_watchdog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <algorithm>

namespace stelovir::testing {

namespace {

// Accepts null, so a failed cast or a box already deleted counts as not showing.
bool showing(const QMessageBox* box) {
    return box && box->isVisible();
}

int open_boxes() {
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (showing(qobject_cast<QMessageBox*>(top)))
            ++count;
    return count;
}

} // namespace

BoxWatchdog::BoxWatchdog(InputDriver& input, int expected)
    : input_(input)
    , expected_(expected) {
    clock_.start();
    poll_.setInterval(20);
    QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
    poll_.start();
}

BoxWatchdog::~BoxWatchdog() {
    poll_.stop();
    // Nothing of a failed test stays open for the next one.
    for (const Watched& watched : watched_)
        if (showing(watched.box))
            watched.box->done(QMessageBox::Ok);
}

bool BoxWatchdog::wait_until_closed(int timeout_ms) const {
    return QTest::qWaitFor(
        [this] {
            for (const Watched& watched : watched_)
                if (showing(watched.box))
                    return false;
            // Also counts a box that look() has not recorded yet. If no box is open at the first
            // check, the wait ends at once.
            return open_boxes() == 0;
        },
        timeout_ms);
}

// A timer does not fire again while its own handler runs, so the clicks,
// which let events run (a further box may open inside one), each go from a
// timer of their own.
void BoxWatchdog::look() {
    const qint64 now = clock_.elapsed();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(top);
        if (!showing(box))
            continue;
        const bool known = std::any_of(watched_.begin(), watched_.end(),
                                       [box](const Watched& w) { return w.box == box; });
        if (known)
            continue;
        boxes_.push_back({box->windowTitle(), box->text(), box->icon(), open_boxes(),
                          snapshot ? snapshot() : QString()});
        // With reading_ms at 1500, a box found at 200 is first pressed at 1700.
        watched_.push_back({box, now + reading_ms, now + reading_ms});
        if (static_cast<int>(boxes_.size()) > expected_)
            QTest::qFail(qPrintable(QStringLiteral("message box %1 opened, %2 expected: \"%3\"")
                                        .arg(boxes_.size())
                                        .arg(expected_)
                                        .arg(box->text())),
                         __FILE__, __LINE__);
    }
    for (std::size_t i = 0; i < watched_.size(); ++i) {
        const QPointer<QMessageBox> box = watched_[i].box;
        // Only the box in front takes the click; one behind waits its turn.
        if (!showing(box) || now < watched_[i].close_at || QApplication::activeModalWidget() != box)
            continue;
        // A box that stays open is pressed again a second later, while due keeps its first value
        // and so measures the whole delay.
        watched_[i].close_at = now + 1000;
        if (now - watched_[i].due > 5000) {
            box->done(QMessageBox::Ok);
            QTest::qFail("a message box did not close when its OK button was pressed", __FILE__,
                         __LINE__);
            continue;
        }
        QTimer::singleShot(0, &clicks_, [this, box] {
            if (!showing(box))
                return;
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            // A box without an OK button gets its first button pressed; one with no buttons gets
            // no click.
            if (!ok)
                ok = box->buttons().value(0);
            if (ok)
                input_.click_and_go_on(ok, ok->rect().center());
        });
    }
}

} // namespace stelovir::testing
