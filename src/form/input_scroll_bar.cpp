#include "form/input_scroll_bar.h"

#include "form/focus_frame.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionSlider>

#include <algorithm>

namespace stelovir {

InputScrollBar::InputScrollBar(Qt::Orientation orientation, int minimum, int maximum, int initial,
                               QWidget* parent)
    : QScrollBar(orientation, parent) {
    setRange(minimum, maximum);
    setSingleStep(1);
    setPageStep(1);
    setTracking(false);
    setValue(initial);
    setFocusPolicy(Qt::StrongFocus);
    if (orientation == Qt::Vertical) {
        setInvertedAppearance(true);
        // The wheel follows the thumb, which now rises with the value.
        setInvertedControls(false);
    }
}

// The arrows and the trough's two parts are named by the end they lie toward:
// the "sub" parts toward the start, the top or left end (the right one in a
// right-to-left layout). Moving toward the start raises the value where the
// bar carries its larger values there.
QAbstractSlider::SliderAction InputScrollBar::step(bool toward_start) const {
    return toward_start == invertedAppearance() ? SliderSingleStepAdd : SliderSingleStepSub;
}

QAbstractSlider::SliderAction InputScrollBar::page(bool toward_start) const {
    return toward_start == invertedAppearance() ? SliderPageStepAdd : SliderPageStepSub;
}

QAbstractSlider::SliderAction InputScrollBar::to_end(bool start) const {
    return start == invertedAppearance() ? SliderToMaximum : SliderToMinimum;
}

QAbstractSlider::SliderAction InputScrollBar::action_of(QStyle::SubControl part) const {
    switch (part) {
    case QStyle::SC_ScrollBarSubLine:
        return step(true);
    case QStyle::SC_ScrollBarAddLine:
        return step(false);
    case QStyle::SC_ScrollBarSubPage:
        return page(true);
    case QStyle::SC_ScrollBarAddPage:
        return page(false);
    default:
        return SliderNoAction;
    }
}

QRect InputScrollBar::rect_of(QStyle::SubControl part) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
}

void InputScrollBar::keyPressEvent(QKeyEvent* event) {
    // A horizontal bar laid out right to left has its start on the right.
    const bool start_on_top_or_left = orientation() == Qt::Vertical || !isRightToLeft();
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        action = step(start_on_top_or_left);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        action = step(!start_on_top_or_left);
        break;
    case Qt::Key_PageUp:
        action = page(start_on_top_or_left);
        break;
    case Qt::Key_PageDown:
        action = page(!start_on_top_or_left);
        break;
    case Qt::Key_Home:
        action = to_end(start_on_top_or_left);
        break;
    case Qt::Key_End:
        action = to_end(!start_on_top_or_left);
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    event->accept();
    triggerAction(action);
}

void InputScrollBar::mousePressEvent(QMouseEvent* event) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QPoint pos = event->position().toPoint();
    const QStyle::SubControl part =
        style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, pos, this);
    const bool page_jumps =
        style()->styleHint(QStyle::SH_ScrollBar_LeftClickAbsolutePosition, &option, this);
    const bool steps = part == QStyle::SC_ScrollBarSubLine || part == QStyle::SC_ScrollBarAddLine ||
                       (!page_jumps && (part == QStyle::SC_ScrollBarSubPage ||
                                        part == QStyle::SC_ScrollBarAddPage));
    // The thumb, a middle click and anything else stay the toolkit's own.
    if (!steps || event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton ||
        minimum() == maximum()) {
        QScrollBar::mousePressEvent(event);
        return;
    }
    event->accept();
    pressed_ = part;
    pointer_ = pos;
    pointer_on_pressed_ = true;
    start_repeating();
}

void InputScrollBar::start_repeating() {
    // The repeat is set going before the first step, so that a message box
    // the step opens finds it and stops it (finish_press).
    repeat_waits_ = true;
    repeat_.start(repeat_delay_ms, Qt::PreciseTimer, this);
    repeat_step();
    update();
}

void InputScrollBar::repeat_step() {
    triggerAction(action_of(pressed_));
    stop_at_pointer();
}

// Held in the trough, the thumb stops when it reaches the pointer.
void InputScrollBar::stop_at_pointer() {
    if ((pressed_ == QStyle::SC_ScrollBarSubPage || pressed_ == QStyle::SC_ScrollBarAddPage) &&
        !rect_of(pressed_).contains(pointer_))
        stop_repeating();
}

void InputScrollBar::stop_repeating() {
    repeat_.stop();
    repeat_waits_ = false;
}

void InputScrollBar::timerEvent(QTimerEvent* event) {
    if (event->timerId() == repeat_.timerId()) {
        if (repeat_waits_) {
            repeat_waits_ = false;
            repeat_.start(repeat_interval_ms, Qt::PreciseTimer, this);
        }
        if (pressed_ != QStyle::SC_None && pointer_on_pressed_)
            repeat_step();
        else
            stop_repeating();
    } else if (event->timerId() == frame_.timerId()) {
        // The thumb moved within the frame just ended: its last place shows
        // now, and the next frame is watched in turn; a quiet frame ends it.
        if (thumb_moved_in_frame_) {
            thumb_moved_in_frame_ = false;
            take_thumb_position();
        } else {
            frame_.stop();
        }
    } else {
        QScrollBar::timerEvent(event);
    }
}

void InputScrollBar::follow_thumb() {
    connect(this, &QAbstractSlider::sliderMoved, this, &InputScrollBar::thumb_moved,
            Qt::UniqueConnection);
}

// The first move after a quiet frame shows at once; the moves that follow
// within the frame show together as it ends.
void InputScrollBar::thumb_moved() {
    if (frame_.isActive()) {
        thumb_moved_in_frame_ = true;
        return;
    }
    const QScreen* shown_on = screen();
    const qreal rate = shown_on && shown_on->refreshRate() > 0 ? shown_on->refreshRate() : 60;
    frame_.start(std::clamp(qRound(1000 / rate), 4, 50), Qt::PreciseTimer, this);
    take_thumb_position();
}

// Once the thumb is let go the toolkit sets the value where it lies.
void InputScrollBar::take_thumb_position() {
    if (isSliderDown())
        setValue(sliderPosition());
}

void InputScrollBar::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ == QStyle::SC_None) {
        QScrollBar::mouseMoveEvent(event);
        return;
    }
    event->accept();
    pointer_ = event->position().toPoint();
    // Off the pressed part the repeating pauses; back on it, it steps again.
    const bool on = rect_of(pressed_).contains(pointer_);
    if (on == pointer_on_pressed_)
        return;
    pointer_on_pressed_ = on;
    if (on) {
        start_repeating();
    } else {
        stop_repeating();
        update();
    }
}

void InputScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    if (pressed_ == QStyle::SC_None) {
        QScrollBar::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->button() == Qt::LeftButton)
        finish_press();
}

void InputScrollBar::finish_press() {
    if (pressed_ == QStyle::SC_None)
        return;
    pressed_ = QStyle::SC_None;
    pointer_on_pressed_ = false;
    stop_repeating();
    update();
}

void InputScrollBar::paintEvent(QPaintEvent* event) {
    if (pressed_ == QStyle::SC_None) {
        QScrollBar::paintEvent(event);
    } else {
        // The pressed part drawn as the toolkit draws its own.
        QPainter painter(this);
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        option.activeSubControls = pressed_;
        if (pointer_on_pressed_)
            option.state |= QStyle::State_Sunken;
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    }
    if (hasFocus()) {
        QPainter painter(this);
        draw_focus_frame(painter, *this);
    }
}

int InputScrollBar::value_at(QPoint pos) const {
    const QRect groove = rect_of(QStyle::SC_ScrollBarGroove);
    const QRect thumb = rect_of(QStyle::SC_ScrollBarSlider);
    const bool horizontal = orientation() == Qt::Horizontal;
    const int length = horizontal ? thumb.width() : thumb.height();
    const int first = horizontal ? groove.x() : groove.y();
    const int span = (horizontal ? groove.width() : groove.height()) - length;
    const bool upside_down = invertedAppearance() != (horizontal && isRightToLeft());
    return QStyle::sliderValueFromPosition(
        minimum(), maximum(), (horizontal ? pos.x() : pos.y()) - first, span, upside_down);
}

#if QT_CONFIG(contextmenu)
// The toolkit's own menu names the ends and directions as they are laid out,
// but moves by value, which a bar with its larger values on top turns round.
// This one moves the way its entries say, with the toolkit's own wording.
void InputScrollBar::contextMenuEvent(QContextMenuEvent* event) {
    if (!style()->styleHint(QStyle::SH_ScrollBar_ContextMenu, nullptr, this)) {
        QScrollBar::contextMenuEvent(event);
        return;
    }
    const bool horizontal = orientation() == Qt::Horizontal;
    const bool start_on_top_or_left = !horizontal || !isRightToLeft();
    const auto text = [](const char* source) {
        return QCoreApplication::translate("QScrollBar", source);
    };
    QMenu menu(this);
    const QAction* here = menu.addAction(text("Scroll here"));
    menu.addSeparator();
    const QAction* top = menu.addAction(horizontal ? text("Left edge") : text("Top"));
    const QAction* bottom = menu.addAction(horizontal ? text("Right edge") : text("Bottom"));
    menu.addSeparator();
    const QAction* page_up = menu.addAction(horizontal ? text("Page left") : text("Page up"));
    const QAction* page_down = menu.addAction(horizontal ? text("Page right") : text("Page down"));
    menu.addSeparator();
    const QAction* up = menu.addAction(horizontal ? text("Scroll left") : text("Scroll up"));
    const QAction* down = menu.addAction(horizontal ? text("Scroll right") : text("Scroll down"));
    const QAction* chosen = menu.exec(event->globalPos());
    if (!chosen)
        return;
    if (chosen == here)
        setValue(value_at(event->pos()));
    else if (chosen == top)
        triggerAction(to_end(start_on_top_or_left));
    else if (chosen == bottom)
        triggerAction(to_end(!start_on_top_or_left));
    else if (chosen == page_up)
        triggerAction(page(start_on_top_or_left));
    else if (chosen == page_down)
        triggerAction(page(!start_on_top_or_left));
    else if (chosen == up)
        triggerAction(step(start_on_top_or_left));
    else if (chosen == down)
        triggerAction(step(!start_on_top_or_left));
}
#endif

} // namespace stelovir
