#pragma once

#include <QBasicTimer>
#include <QScrollBar>
#include <QStyle>

namespace stelovir {

// A scroll bar of the window, whose value is the value the window shows.
//
// A vertical bar carries its larger value at the top: the upper arrow raises
// the value by one, the lower arrow lowers it. On every bar the keys move the
// thumb the way they point: Up, Left and PageUp toward the top or left end,
// Down, Right and PageDown toward the other, Home and End to either end. The
// wheel turned away from the user moves the thumb up, or left.
//
// A press on an arrow or the trough steps at once and repeats while it is
// held; held in the trough, the thumb runs to the pointer and stops there.
// The bar repeats on a timer of its own, so that nothing the toolkit keeps of
// an earlier drag of the thumb stops it short. finish_press() ends it as if
// the button had come up: a message box that opens inside the press takes the
// button's release, which would then never reach the bar.
//
// A bar that follows its thumb (follow_thumb()) takes the thumb's place as
// its value while the thumb is dragged, at most once a frame of the screen,
// so that what the value shows keeps pace with the thumb; otherwise the value
// changes once, where the thumb is let go.
class InputScrollBar final : public QScrollBar {
    Q_OBJECT
public:
    InputScrollBar(Qt::Orientation orientation, int minimum, int maximum, int initial,
                   QWidget* parent);

    // Stops a press on an arrow or the trough, its repeating included.
    void finish_press();

    // The value follows the thumb while it is dragged.
    void follow_thumb();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
#if QT_CONFIG(contextmenu)
    void contextMenuEvent(QContextMenuEvent* event) override;
#endif

private:
    // The actions that move the thumb one step, one page or all the way
    // toward the start, the end where the "sub" arrow sits (the top, or the
    // left), or toward the other end.
    SliderAction step(bool toward_start) const;
    SliderAction page(bool toward_start) const;
    SliderAction to_end(bool start) const;
    SliderAction action_of(QStyle::SubControl part) const;
    QRect rect_of(QStyle::SubControl part) const;
    // The value whose thumb position lies at pos.
    int value_at(QPoint pos) const;
    void start_repeating();
    void repeat_step();
    void stop_at_pointer();
    void stop_repeating();
    void thumb_moved();
    void take_thumb_position();

    static constexpr int repeat_delay_ms = 500;
    static constexpr int repeat_interval_ms = 50;

    QStyle::SubControl pressed_ = QStyle::SC_None; // an arrow or the trough, while held
    bool pointer_on_pressed_ = false;
    QPoint pointer_;
    QBasicTimer repeat_;
    bool repeat_waits_ = false; // the first, longer wait before the repeating
    QBasicTimer frame_;         // paces the value after the dragged thumb
    bool thumb_moved_in_frame_ = false;
};

} // namespace stelovir
