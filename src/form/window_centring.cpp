#include "form/window_centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <optional>

#if defined(STELOVIR_HAVE_XCB) && QT_CONFIG(xcb)
#define STELOVIR_ASKS_FRAME_EXTENTS
#include <chrono>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>
#include <xcb/xcb.h>
#endif

namespace stelovir {

namespace {

// Where the frame's top left corner goes for a frame of that size.
QPoint centred_frame_corner(const QRect& usable, const QSize& frame) {
    const QPoint corner =
        usable.center() - QPoint((frame.width() - 1) / 2, (frame.height() - 1) / 2);
    return {std::max(corner.x(), usable.left()), std::max(corner.y(), usable.top())};
}

#ifdef STELOVIR_ASKS_FRAME_EXTENTS

// Replies of xcb, freed as they go.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Body> using Reply = std::unique_ptr<Body, FreeReply>;

// The 32-bit values of a window's property of that type, none if it has
// no such property (or the window is gone).
std::vector<std::uint32_t> property_values(xcb_connection_t* connection, xcb_window_t window,
                                           xcb_atom_t property, xcb_atom_t type,
                                           std::uint32_t most) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, most), nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return {values, values + count};
}

// The frame extents a window manager reports, at most 4 values.
constexpr std::uint32_t extents_count = 4;
// How long the window manager has to answer: it answers at once when it
// does, and the window waits for it before its first picture.
constexpr std::chrono::milliseconds answer_wait{100};
constexpr std::chrono::milliseconds poll_interval{1};

// The frame a window manager will put round the window, in the window's
// pixels, asked for before the window is mapped. None on a platform other
// than X11, without a window manager, with one that does not take such
// requests, or when it does not answer in time.
std::optional<QMargins> expected_frame(QWindow& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());

    const auto geometry_cookie = xcb_get_geometry(connection, id);
    const char* const names[] = {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",
                                 "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i)
        cookies[i] = xcb_intern_atom(connection, 0,
                                     static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    xcb_atom_t atoms[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, geometry_cookie, nullptr));
    if (!geometry ||
        std::find(std::begin(atoms), std::end(atoms), XCB_ATOM_NONE) != std::end(atoms))
        return std::nullopt;
    const xcb_window_t root = geometry->root;
    const auto [check, supported, request, extents] = atoms;

    // A window manager runs while the window it names on the root names
    // itself too; a stale name from one that has ended names no window.
    const auto manager = property_values(connection, root, check, XCB_ATOM_WINDOW, 1);
    if (manager.size() != 1 ||
        property_values(connection, manager[0], check, XCB_ATOM_WINDOW, 1) != manager)
        return std::nullopt;
    const auto hints = property_values(connection, root, supported, XCB_ATOM_ATOM, 4096);
    if (std::find(hints.begin(), hints.end(), request) == hints.end())
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    const auto deadline = std::chrono::steady_clock::now() + answer_wait;
    std::vector<std::uint32_t> frame;
    for (;;) {
        frame = property_values(connection, id, extents, XCB_ATOM_CARDINAL, extents_count);
        if (frame.size() == extents_count || std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(poll_interval);
    }
    if (frame.size() != extents_count)
        return std::nullopt;
    // Left, right, top, bottom, in the screen's pixels.
    const qreal ratio = window.devicePixelRatio();
    const auto in_window_pixels = [ratio](std::uint32_t pixels) {
        return qRound(static_cast<qreal>(pixels) / ratio);
    };
    return QMargins(in_window_pixels(frame[0]), in_window_pixels(frame[2]),
                    in_window_pixels(frame[1]), in_window_pixels(frame[3]));
}

#else

std::optional<QMargins> expected_frame(QWindow&) {
    return std::nullopt;
}

#endif

// Centres the frame as the window is about to show when the window manager
// tells beforehand what frame it will put round it. Else watches the shown
// window for the frame, and centres the frame once, as soon as its extents
// are known.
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
            // Sent once the window exists, before it is mapped.
            centre_expected_frame();
            centre_if_framed();
            break;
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
    void centre_expected_frame() {
        QWindow* handle = window_.windowHandle();
        const QScreen* screen = window_.screen();
        if (!handle || !screen || expected_)
            return;
        if (const std::optional<QMargins> frame = expected_frame(*handle)) {
            expected_ = true;
            // The window itself is placed inside the frame to come: the
            // window manager keeps the window where it is and frames it
            // round, and the window's geometry, which the toolkit applies as
            // it maps the window, holds that place already.
            const QPoint corner =
                centred_frame_corner(screen->availableGeometry(), window_.size().grownBy(*frame));
            window_.setGeometry(
                QRect(corner + QPoint(frame->left(), frame->top()), window_.size()));
        }
    }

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
            const QPoint off =
                window_.geometry().topLeft() - (corner + QPoint(frame.left(), frame.top()));
            // Placed from the frame told beforehand, the window may be off
            // by the rounding of the frame to the window's pixels, which
            // no move would mend.
            const int rounding = expected_ ? 1 : 0;
            if (std::abs(off.x()) > rounding || std::abs(off.y()) > rounding)
                handle->setFramePosition(corner);
        }
        done();
    }

    void done() {
        window_.removeEventFilter(this);
        deleteLater();
    }

    QWidget& window_;
    bool expected_ = false;
};

} // namespace

void centre_on_its_screen(QWidget& window) {
    if (const QScreen* screen = window.screen())
        window.move(centred_frame_corner(screen->availableGeometry(), window.size()));
    new FrameCentring(window); // owned by the window
}

} // namespace stelovir
