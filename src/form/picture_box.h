#pragma once

#include <QLabel>

namespace stelovir {

// A fixed picture that can take the keyboard focus and shows it with the
// platform's focus frame, over the picture's edge, so the layout stays. The
// sight pictures lie on one another: a picture in front draws the frame of a
// focused one behind it too, so the whole frame shows while what is seen
// stays as it was.
//
// The pictures have a clear ground, which would let the pictures behind
// show through one in front: a picture covered by one in front is not
// drawn, as the parts that reach past the front one hold ground only.
class PictureBox final : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool covered_by_a_picture_in_front() const;
};

} // namespace stelovir
