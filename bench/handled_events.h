#pragma once

#include <QEvent>
#include <QObject>

#include <chrono>
#include <functional>

namespace stelovir::bench {

// Watches one kind of event on one object: lets the object handle each as it
// would, and then tells when the handling began and ended (a repaint of the
// window ends once its flush to the window system has).
class HandledEvents final : public QObject {
public:
    using Clock = std::chrono::steady_clock;
    using Handled = std::function<void(Clock::time_point began, Clock::time_point ended)>;

    HandledEvents(QObject& target, QEvent::Type type, Handled handled)
        : type_(type)
        , handled_(std::move(handled)) {
        target.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != type_ || inside_)
            return false;
        inside_ = true;
        const Clock::time_point began = Clock::now();
        watched->event(event);
        const Clock::time_point ended = Clock::now();
        inside_ = false;
        handled_(began, ended);
        return true;
    }

private:
    const QEvent::Type type_;
    Handled handled_;
    bool inside_ = false;
};

} // namespace stelovir::bench
