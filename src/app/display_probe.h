#pragma once

#include <QString>
#include <QStringList>

#include <memory>

struct xcb_connection_t;

namespace stelovir {

// An X connection opened to see whether the server answers. It stays open
// until the toolkit has made its own: were it the server's only client,
// closing it earlier would make a server that resets between clients (as
// xvfb-run starts Xvfb) reset just as the toolkit connects.
class HeldConnection {
public:
    HeldConnection() = default;
    explicit HeldConnection(xcb_connection_t* connection);
    HeldConnection(HeldConnection&&) noexcept;
    HeldConnection& operator=(HeldConnection&&) noexcept;
    ~HeldConnection();

    void close();

private:
    xcb_connection_t* connection_ = nullptr;
};

// Why a display cannot be used: a text of the "app" context with its
// arguments, translated once the interface's language is installed.
struct DisplayProblem {
    const char* text = nullptr;
    QStringList arguments;

    QString shown() const;
};

// What a look at one display server found.
struct DisplayFinding {
    bool reachable = false;
    bool named = false; // the environment names a display to look at
    DisplayProblem problem;
    QString name; // the display as the environment names it
    HeldConnection connection;
};

// The X server DISPLAY names: connected to and asked to take a client.
DisplayFinding look_at_x_display();

// The Wayland compositor's socket. With default_name, a missing
// WAYLAND_DISPLAY means "wayland-0", as the toolkit takes it when the
// platform is chosen; else it means there is no Wayland session.
DisplayFinding look_at_wayland_display(bool default_name);

} // namespace stelovir
