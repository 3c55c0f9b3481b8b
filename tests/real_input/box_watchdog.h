#pragma once

#include "input_driver.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

namespace stelovir::testing {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    int open_boxes; // message boxes showing when it opened, itself included
    QString behind; // what the test's snapshot read as it opened
};

// Watches for message boxes as a user would meet them: it reads each box for
// a while, then presses its OK button through the same input as the test. A
// box beyond the number expected fails the test at once.
class BoxWatchdog {
public:
    BoxWatchdog(InputDriver& input, int expected);
    ~BoxWatchdog();

    // Read as each box opens, to see what the window behind it shows.
    std::function<QString()> snapshot;
    // How long a box stays open: longer than the first delay of a scroll bar's
    // or a key's auto-repeat, so that a repeat still running shows.
    int reading_ms = 1500;

    const std::vector<SeenBox>& boxes() const { return boxes_; }
    // Waits until no box is open.
    bool wait_until_closed(int timeout_ms = 10000) const;

private:
    struct Watched {
        QPointer<QMessageBox> box;
        qint64 close_at; // when the user next presses OK
        qint64 due;      // when the user first meant to
    };

    void look();

    InputDriver& input_;
    int expected_;
    QTimer poll_;
    QObject clicks_; // the context of the clicks on OK still to come
    QElapsedTimer clock_;
    std::vector<SeenBox> boxes_;
    std::vector<Watched> watched_;
};

} // namespace stelovir::testing
