#include "form/window_centring.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace stelovir {

namespace {

// Where the frame's top left corner goes for a frame of that size.
QPoint centred_frame_corner(const QRect& usable, const QSize& frame) {
    const QPoint corner =
        usable.center() - QPoint((frame.width() - 1) / 2, (frame.height() - 1) / 2);
    return {std::max(corner.x(), usable.left()), std::max(corner.y(), usable.top())};
}

// Watches the shown window for the frame the window manager puts round it,
// and centres the frame once, as soon as its extents are known.
class FrameCentring final : public QObject {
public:
    explicit FrameCentring(QWidget& window)
        : QObject(&window)
        , window_(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_)
            return false;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
            centre_if_framed();
            break;
        case QEvent::Hide:
            // Shown again, the window keeps its place.
            done();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void centre_if_framed() {
        QWindow* handle = window_.windowHandle();
        if (!handle || !window_.isVisible())
            return;
        // Known once the window manager has framed the window, which with
        // most comes just after the window first shows.
        const QMargins frame = handle->frameMargins();
        if (frame.isNull())
            return;
        if (const QScreen* screen = window_.screen()) {
            const QPoint corner =
                centred_frame_corner(screen->availableGeometry(), window_.size().grownBy(frame));
            if (window_.geometry().topLeft() != corner + QPoint(frame.left(), frame.top()))
                handle->setFramePosition(corner);
        }
        done();
    }

    void done() {
        window_.removeEventFilter(this);
        deleteLater();
    }

    QWidget& window_;
};

} // namespace

void centre_on_its_screen(QWidget& window) {
    if (const QScreen* screen = window.screen())
        window.move(centred_frame_corner(screen->availableGeometry(), window.size()));
    new FrameCentring(window); // owned by the window
}

} // namespace stelovir
