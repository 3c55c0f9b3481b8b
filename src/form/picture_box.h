#pragma once

#include <QLabel>

namespace stelovir {

// A fixed picture that can take the keyboard focus and shows it with the
// platform's focus frame, over the picture's edge, so the layout stays. The
// sight pictures lie on one another: a picture in front draws the frame of a
// focused one behind it too, so the whole frame shows while what is seen
// stays as it was.
class PictureBox final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace stelovir
