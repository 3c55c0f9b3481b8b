#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace stelovir::testing {

// A key as the tests press it: the key, its modifiers, the text it types and
// its X keysym name for xdotool.
struct Key {
    Qt::Key key;
    QString text;
    QString x_name;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

namespace keys {
Key up();
Key down();
Key left();
Key right();
Key page_up();
Key page_down();
Key home();
Key end();
Key enter();
Key space();
Key backspace();
Key escape();
Key digit(char digit);
Key paste();
} // namespace keys

// Pointer and keyboard input delivered the way a window system delivers it,
// so that modal boxes, held buttons and auto-repeat behave as for a user.
//
// By default the events enter through the window (QPA events, as a platform
// plugin hands them over): a modal box blocks them from the window behind it,
// and a held key repeats on a timer after the usual delay. With
// STELOVIR_INPUT=xdotool on an X server, xdotool makes real device input
// instead, and the X server repeats held keys itself.
class InputDriver {
public:
    static std::unique_ptr<InputDriver> from_environment();
    virtual ~InputDriver() = default;

    // True when the input comes from the X server's devices.
    virtual bool real_devices() const = 0;

    // The left button goes down at pos in widget and comes up ms later, where
    // it went down, whatever opened meanwhile; returns once it is up.
    void press_for(QWidget* widget, QPoint pos, int ms);
    void click(QWidget* widget, QPoint pos) { press_for(widget, pos, 60); }
    // The left button goes down at pos in widget and stays down until done()
    // holds, or for at most ms; it comes up where it went down. Returns done().
    bool press_until(QWidget* widget, QPoint pos, const std::function<bool()>& done, int ms);
    // The left button goes down at the first point of path in widget, the
    // pointer moves through the others with the button held, and at_each()
    // runs once the pointer is at each of them; the button comes up at the last.
    void drag(QWidget* widget, const QList<QPoint>& path,
              const std::function<void(QPoint)>& at_each);
    // A click that does not wait for its events to be handled, as a user's
    // click holds nothing up: a box it closes returns from its event loop at once.
    virtual void click_and_go_on(QWidget* widget, QPoint pos) = 0;
    // Turns the wheel by notches over pos in widget; positive turns away from the user.
    virtual void wheel(QWidget* widget, QPoint pos, int notches) = 0;

    // The key goes down (to the window with the keyboard focus), repeats
    // while it is held and comes up ms later; returns once it is up.
    void key_for(const Key& key, int ms);
    void tap(const Key& key) { key_for(key, 60); }

protected:
    // Brings the pointer over pos in widget, where it is pressed next.
    virtual void point_at(QWidget*, QPoint) {}
    virtual void press(QWidget* widget, QPoint pos) = 0;
    // Moves the pointer to pos in widget with the button held.
    virtual void move_held(QWidget* widget, QPoint pos) = 0;
    virtual void release() = 0;
    virtual void key_down(const Key& key) = 0;
    virtual void key_up() = 0;

private:
    QObject timers_; // the context of the scheduled releases
};

} // namespace stelovir::testing
