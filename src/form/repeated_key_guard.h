#pragma once

#include <QObject>

namespace stelovir {

// A key held down when a message box opened may still be repeating once the
// box has closed, and its repeats would step a scroll bar or type into a text
// box again. After swallow_repeats() the guard drops every repeated key event
// until a key goes down or comes up afresh.
class RepeatedKeyGuard final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void swallow_repeats();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool watching_ = false;
};

} // namespace stelovir
