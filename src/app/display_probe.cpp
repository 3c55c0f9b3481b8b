#include "app/display_probe.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

#ifdef STELOVIR_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace stelovir {

HeldConnection::HeldConnection(xcb_connection_t* connection)
    : connection_(connection) {}

HeldConnection::HeldConnection(HeldConnection&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr)) {}

HeldConnection& HeldConnection::operator=(HeldConnection&& other) noexcept {
    if (this != &other) {
        close();
        connection_ = std::exchange(other.connection_, nullptr);
    }
    return *this;
}

HeldConnection::~HeldConnection() {
    close();
}

void HeldConnection::close() {
#ifdef STELOVIR_HAVE_XCB
    if (connection_ != nullptr)
        xcb_disconnect(connection_);
#endif
    connection_ = nullptr;
}

QString DisplayProblem::shown() const {
    QString shown = QCoreApplication::translate("app", text);
    for (const QString& argument : arguments)
        shown = shown.arg(argument);
    return shown;
}

namespace {

// Connects a socket to address, waiting five seconds at most; 0 when it
// connects, else the system's error number.
int connect_error(int family, const sockaddr* address, socklen_t length) {
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return errno;
    int error = ::connect(fd, address, length) == 0 ? 0 : errno;
    if (error == EINPROGRESS) {
        pollfd ready{fd, POLLOUT, 0};
        error = ETIMEDOUT;
        if (::poll(&ready, 1, 5000) == 1) {
            socklen_t size = sizeof error;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
        }
    }
    ::close(fd);
    return error;
}

int unix_connect_error(const QByteArray& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (static_cast<std::size_t>(path.size()) + offset >= sizeof address.sun_path)
        return ENAMETOOLONG;
    std::memcpy(address.sun_path + offset, path.constData(), static_cast<std::size_t>(path.size()));
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                               static_cast<std::size_t>(path.size()) + (abstract ? 0 : 1));
    return connect_error(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length);
}

// Why a socket at place refuses, as the system says it.
DisplayProblem socket_problem(int error, const QString& place) {
    switch (error) {
    case ENOENT:
        return {QT_TRANSLATE_NOOP("app", "нет сокета %1 (сервер не запущен)"), {place}};
    case ECONNREFUSED:
        return {QT_TRANSLATE_NOOP("app", "%1 не принимает подключений (сервер не запущен)"),
                {place}};
    case EACCES:
    case EPERM:
        return {QT_TRANSLATE_NOOP("app", "нет доступа к %1"), {place}};
    case ETIMEDOUT:
        return {QT_TRANSLATE_NOOP("app", "%1 не ответил за 5 секунд"), {place}};
    default:
        return {"%1: %2", {place, QString::fromLocal8Bit(std::strerror(error))}};
    }
}

#ifdef STELOVIR_HAVE_XCB

// What the X library writes to standard error while it connects (the
// server's reason for a refusal), kept for the message instead.
class StandardErrorCapture {
public:
    StandardErrorCapture() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        saved_ = ::dup(STDERR_FILENO);
        reader_ = ends[0];
        if (saved_ < 0 || ::dup2(ends[1], STDERR_FILENO) < 0) {
            ::close(ends[1]);
            return;
        }
        ::close(ends[1]);
    }
    ~StandardErrorCapture() { finish(); }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    QByteArray finish() {
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
        if (reader_ >= 0) {
            char chunk[1024];
            for (ssize_t got; (got = ::read(reader_, chunk, sizeof chunk)) > 0;)
                said_.append(chunk, got);
            ::close(reader_);
            reader_ = -1;
        }
        return said_;
    }

private:
    int saved_ = -1;
    int reader_ = -1;
    QByteArray said_;
};

// Why the X server DISPLAY names cannot be reached, found by connecting to
// its socket; empty when the socket takes the connection.
std::optional<DisplayProblem> x_socket_problem(const QByteArray& name) {
    char* host_text = nullptr;
    int number = 0;
    if (xcb_parse_display(name.constData(), &host_text, &number, nullptr) == 0)
        return DisplayProblem{QT_TRANSLATE_NOOP("app", "имя дисплея не разобрать"), {}};
    const QByteArray host(host_text);
    std::free(host_text);
    if (host.isEmpty() || host == "unix") {
        const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
        if (unix_connect_error(path, true) == 0)
            return std::nullopt;
        const int error = unix_connect_error(path, false);
        if (error == 0)
            return std::nullopt;
        return socket_problem(error, QString::fromLocal8Bit(path));
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray port = QByteArray::number(6000 + number);
    if (::getaddrinfo(host.constData(), port.constData(), &hints, &found) != 0 || found == nullptr)
        return DisplayProblem{QT_TRANSLATE_NOOP("app", "узел «%1» не найден"),
                              {QString::fromLocal8Bit(host)}};
    const int error = connect_error(found->ai_family, found->ai_addr, found->ai_addrlen);
    ::freeaddrinfo(found);
    if (error == 0)
        return std::nullopt;
    return socket_problem(error, QString::fromLocal8Bit(host + ':' + port));
}

#endif

} // namespace

DisplayFinding look_at_x_display() {
    DisplayFinding finding;
    const QByteArray name = qgetenv("DISPLAY");
    finding.name = QString::fromLocal8Bit(name);
    if (name.isEmpty())
        return finding;
    finding.named = true;
#ifdef STELOVIR_HAVE_XCB
    StandardErrorCapture capture;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const QByteArray said = capture.finish().trimmed();
    if (xcb_connection_has_error(connection) == 0) {
        finding.reachable = true;
        finding.connection = HeldConnection(connection);
        return finding;
    }
    xcb_disconnect(connection);
    if (const std::optional<DisplayProblem> problem = x_socket_problem(name))
        finding.problem = *problem;
    else if (said.isEmpty()) // the socket answers: the server said no
        finding.problem = {QT_TRANSLATE_NOOP("app", "сервер отказал в подключении"), {}};
    else
        finding.problem = {QT_TRANSLATE_NOOP("app", "сервер отказал в подключении: %1"),
                           {QString::fromLocal8Bit(said)}};
#else
    finding.reachable = true;
#endif
    return finding;
}

DisplayFinding look_at_wayland_display(bool default_name) {
    DisplayFinding finding;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        finding.named = finding.reachable = true; // a connection handed over
        return finding;
    }
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty() && !default_name)
        return finding;
    if (name.isEmpty())
        name = "wayland-0";
    finding.named = true;
    finding.name = QString::fromLocal8Bit(name);
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) {
            finding.problem = {QT_TRANSLATE_NOOP("app", "XDG_RUNTIME_DIR не задан"), {}};
            return finding;
        }
        name = runtime + '/' + name;
    }
    const int error = unix_connect_error(name, false);
    finding.reachable = error == 0;
    if (!finding.reachable)
        finding.problem = socket_problem(error, QString::fromLocal8Bit(name));
    return finding;
}

} // namespace stelovir
