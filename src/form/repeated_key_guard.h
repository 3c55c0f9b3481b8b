#pragma once

#include <QObject>

#include <optional>

class QKeyEvent;

namespace stelovir {

// Tells the repeats of a held key, those the platform marks and those it
// failed to. On X a held key repeats as a release and a press at the same
// moment, and the toolkit marks the pair only when the press is already there
// as it meets the release; a busy program may meet the release first, and
// then both come unmarked.
class KeyRepeats {
public:
    // Give it every press and release of the keys watched, in order; true
    // for a repeat.
    bool is_repeat(const QKeyEvent& event);

private:
    struct Release {
        int key;
        quint64 time;
    };
    std::optional<Release> last_release_;
};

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
    bool watching_ = false;
    KeyRepeats repeats_;
};

} // namespace stelovir
