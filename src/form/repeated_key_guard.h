#pragma once

#include <QObject>

#include <optional>

namespace stelovir {

// A key held down when a message box opened may still be repeating once the
// box has closed, and its repeats would step a scroll bar or type into a text
// box again. After swallow_repeats() the guard drops every repeated key event
// until a key goes down afresh.
class RepeatedKeyGuard final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void swallow_repeats();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Release {
        int key;
        quint64 time;
    };

    bool watching_ = false;
    std::optional<Release> last_release_;
};

} // namespace stelovir
