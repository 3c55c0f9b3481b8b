#pragma once

#include "form/kept_pictures.h"

#include <QGroupBox>

namespace stelovir {

// A group box that keeps its picture, with the window's background beneath,
// and repaints from it. It lies under text boxes and scroll bars that repaint
// with every step of a value, and a group box repaints whole for any part of
// it: the frame's pixmap stretched to its size and its title laid out again.
// The picture is what its last whole paint put in the window, and is painted
// anew when anything it shows changes.
class KeptGroupBox final : public QGroupBox {
    Q_OBJECT
public:
    KeptGroupBox(const QString& title, QWidget* parent);

    // The next paint paints the frame anew.
    void forget_picture() { kept_.forget(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QByteArray look() const;

    KeptPictures kept_{1};
};

} // namespace stelovir
