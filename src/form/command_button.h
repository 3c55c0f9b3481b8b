#pragma once

#include <QPushButton>

namespace stelovir {

// A command button that Return and Enter press as Space does: it goes down
// when the key goes down and clicks when the key comes up, so a held key
// clicks once, and a message box the click opens never meets the key's
// repeats.
class CommandButton final : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

} // namespace stelovir
