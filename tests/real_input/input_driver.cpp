#include "input_driver.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

// Exported by Qt GUI for its test library: hands an event to the window the
// way a platform plugin does, and returns when it has been handled.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key,
                                    Qt::KeyboardModifiers modifiers, const QString& text,
                                    bool autorepeat, ushort count);

namespace stelovir::testing {

namespace keys {
Key up() {
    return {Qt::Key_Up, {}, "Up"};
}
Key down() {
    return {Qt::Key_Down, {}, "Down"};
}
Key left() {
    return {Qt::Key_Left, {}, "Left"};
}
Key right() {
    return {Qt::Key_Right, {}, "Right"};
}
Key page_up() {
    return {Qt::Key_PageUp, {}, "Prior"};
}
Key page_down() {
    return {Qt::Key_PageDown, {}, "Next"};
}
Key home() {
    return {Qt::Key_Home, {}, "Home"};
}
Key end() {
    return {Qt::Key_End, {}, "End"};
}
Key enter() {
    return {Qt::Key_Return, "\r", "Return"};
}
Key space() {
    return {Qt::Key_Space, " ", "space"};
}
Key backspace() {
    return {Qt::Key_Backspace, "\b", "BackSpace"};
}
Key escape() {
    return {Qt::Key_Escape, "\x1b", "Escape"};
}
Key digit(char digit) {
    return {static_cast<Qt::Key>(Qt::Key_0 + (digit - '0')), QString(QChar(digit)),
            QString(QChar(digit))};
}
Key paste() {
    return {Qt::Key_V, "\x16", "ctrl+v", Qt::ControlModifier};
}
} // namespace keys

// The release is set going before the press, so that it comes on time even
// when the press opens a box that runs its own event loop.
void InputDriver::press_for(QWidget* widget, QPoint pos, int ms) {
    point_at(widget, pos);
    bool down = true;
    QTimer::singleShot(ms, &timers_, [this, &down] {
        release();
        down = false;
    });
    press(widget, pos);
    if (!QTest::qWaitFor([&down] { return !down; }, ms + 20000))
        qFatal("the mouse button did not come up");
}

bool InputDriver::press_until(QWidget* widget, QPoint pos, const std::function<bool()>& done,
                              int ms) {
    point_at(widget, pos);
    press(widget, pos);
    const bool reached = QTest::qWaitFor(done, ms);
    release();
    QCoreApplication::processEvents();
    return reached;
}

void InputDriver::drag(QWidget* widget, const QList<QPoint>& path,
                       const std::function<void(QPoint)>& at_each) {
    if (path.isEmpty())
        return;
    point_at(widget, path.first());
    press(widget, path.first());
    at_each(path.first());
    for (qsizetype i = 1; i < path.size(); ++i) {
        move_held(widget, path[i]);
        at_each(path[i]);
    }
    release();
    QCoreApplication::processEvents();
}

void InputDriver::key_for(const Key& key, int ms) {
    bool down = true;
    QTimer::singleShot(ms, &timers_, [this, &down] {
        key_up();
        down = false;
    });
    key_down(key);
    if (!QTest::qWaitFor([&down] { return !down; }, ms + 20000))
        qFatal("the key did not come up");
}

namespace {

// Events handed to the windows, as the platform plugin would hand them over.
class WindowSystemDriver final : public InputDriver {
public:
    WindowSystemDriver() {
        repeat_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&repeat_, &QTimer::timeout, [this] {
            // The usual delay before the first repeat, then a steady rate; each
            // repeat is a release and a press, both marked as repeated. They go
            // from a timer of their own, so that the repeating goes on while a
            // box that one of them opened is showing.
            repeat_.setInterval(40);
            QTimer::singleShot(0, &repeat_, [this] {
                // Each half only while the key is still down: delivering the
                // other may have run the release.
                if (repeat_.isActive())
                    send_key(QEvent::KeyRelease, true);
                if (repeat_.isActive())
                    send_key(QEvent::KeyPress, true);
            });
        });
    }

    bool real_devices() const override { return false; }

    // No wheel enters through the window without Qt's private interface; the
    // event goes to the widget itself and on to its parents from there.
    void wheel(QWidget* widget, QPoint pos, int notches) override {
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent event(pos, widget->mapToGlobal(QPointF(pos)), {},
                              QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(widget, &event);
            QCoreApplication::processEvents();
        }
    }

    void click_and_go_on(QWidget* widget, QPoint pos) override {
        QWidget* top = widget->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, pos));
    }

protected:
    void press(QWidget* widget, QPoint pos) override {
        QWidget* top = widget->window();
        held_window_ = top->windowHandle();
        held_at_ = widget->mapTo(top, pos);
        QTest::mousePress(held_window_, Qt::LeftButton, {}, held_at_);
    }

    void move_held(QWidget* widget, QPoint pos) override {
        if (!held_window_)
            return;
        held_at_ = widget->mapTo(widget->window(), pos);
        QTest::mouseMove(held_window_, held_at_);
    }

    void release() override {
        if (!held_window_)
            return;
        const QPointer<QWindow> window = held_window_;
        held_window_ = nullptr;
        QTest::mouseRelease(window, Qt::LeftButton, {}, held_at_);
    }

    void key_down(const Key& key) override {
        key_ = key;
        key_window_ = QGuiApplication::focusWindow();
        // Started first: a box that opens inside the press does not stop the
        // key from repeating.
        repeat_.start(500);
        send_key(QEvent::KeyPress, false);
        QCoreApplication::processEvents();
    }

    void key_up() override {
        repeat_.stop();
        send_key(QEvent::KeyRelease, false);
        QCoreApplication::processEvents();
    }

private:
    void send_key(QEvent::Type type, bool repeated) const {
        // The key goes where the keyboard focus is, a box in front included;
        // when a box closes and no window has taken the focus, back to the
        // window the key went down in, as an X server reverts the focus.
        QWindow* window = QGuiApplication::focusWindow();
        if (!window)
            window = key_window_;
        if (window)
            qt_handleKeyEvent(window, type, key_.key, key_.modifiers, key_.text, repeated, 1);
    }

    QPointer<QWindow> held_window_;
    QPoint held_at_;
    Key key_{};
    QPointer<QWindow> key_window_;
    QTimer repeat_;
};

// Real device input on the X server, made by xdotool.
class XdotoolDriver final : public InputDriver {
public:
    bool real_devices() const override { return true; }

    void click_and_go_on(QWidget* widget, QPoint pos) override {
        const QPoint global = widget->mapToGlobal(pos);
        if (!QProcess::startDetached(QStringLiteral("xdotool"),
                                     {"mousemove", QString::number(global.x()),
                                      QString::number(global.y()), "click", "1"}))
            qFatal("xdotool could not be started");
    }

    void wheel(QWidget* widget, QPoint pos, int notches) override {
        move_to(widget, pos);
        run({"click", "--repeat", QString::number(std::abs(notches)), "--delay", "60",
             notches > 0 ? "4" : "5"});
    }

protected:
    void point_at(QWidget* widget, QPoint pos) override { move_to(widget, pos); }

    void press(QWidget*, QPoint) override {
        held_ = true;
        run({"mousedown", "1"});
    }

    void move_held(QWidget* widget, QPoint pos) override { move_to(widget, pos); }

    void release() override {
        if (!held_)
            return;
        held_ = false;
        run({"mouseup", "1"});
    }

    void key_down(const Key& key) override {
        key_ = key.x_name;
        run({"keydown", key_});
    }

    void key_up() override { run({"keyup", key_}); }

private:
    void move_to(QWidget* widget, QPoint pos) {
        const QPoint global = widget->mapToGlobal(pos);
        run({"mousemove", QString::number(global.x()), QString::number(global.y())});
    }

    // Runs xdotool while the program goes on handling events (a box may open
    // and close meanwhile), then gives the X server's events time to arrive.
    static void run(const QStringList& arguments) {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), arguments);
        if (!xdotool.waitForStarted(5000))
            qFatal("xdotool could not be started");
        if (!QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000))
            qFatal("xdotool %s did not finish", qPrintable(arguments.join(' ')));
        if (xdotool.exitCode() != 0)
            qFatal("xdotool %s failed", qPrintable(arguments.join(' ')));
        QTest::qWait(120);
    }

    bool held_ = false;
    QString key_;
};

} // namespace

std::unique_ptr<InputDriver> InputDriver::from_environment() {
    if (qEnvironmentVariable("STELOVIR_INPUT") == QLatin1String("xdotool"))
        return std::make_unique<XdotoolDriver>();
    return std::make_unique<WindowSystemDriver>();
}

} // namespace stelovir::testing
