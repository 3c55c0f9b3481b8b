#pragma once

#include <QObject>
#include <QSize>

class QWidget;

namespace stelovir {

// Holds a top-level window at one size: its controls have fixed places, so
// the window neither grows around empty space nor shrinks over them. A
// window manager keeps it so from the size hints; without one, any program
// may resize the window, and it is put back. A window manager that insists
// on another size is let have it after a few tries, rather than fought.
class FixedSize final : public QObject {
    Q_OBJECT
public:
    FixedSize(QWidget& window, QSize size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int tries = 3;

    QWidget& window_;
    const QSize size_;
    int refused_ = 0; // resizes put back in a row without the size coming back
};

} // namespace stelovir
