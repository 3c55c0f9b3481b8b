#pragma once

#include "form/repeated_key_guard.h"

#include <QPushButton>

namespace stelovir {

// A command button that Return and Enter press as Space does: it goes down
// when the key goes down and clicks when the key comes up, so a held key
// clicks once, and a message box the click opens never meets the key's
// repeats. A repeat the platform failed to mark counts as a repeat all the
// same: it neither clicks the button again nor takes it down afresh.
class CommandButton final : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // Shows one of the window's one-colour glyphs (see window_glyph) in the
    // colour of the button's text, following the button's palette.
    void set_glyph(const QString& path);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Gives the event to the button as Space, marked as a repeat or not.
    void as_space(QKeyEvent* event, bool repeat);

    KeyRepeats repeats_;
    QString glyph_; // the glyph's 1x file, if the button shows one
};

} // namespace stelovir
