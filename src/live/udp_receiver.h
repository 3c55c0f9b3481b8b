#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace stelovir::live {

// Where to listen: an IPv4 or IPv6 address and a UDP port.
struct Endpoint {
    std::string address = "127.0.0.1";
    unsigned port = 0; // 0: a free port the system picks
};

// One datagram as it was received.
struct Datagram {
    std::span<const std::byte> bytes; // valid until the next receive
    std::size_t length = 0;           // its whole length, longer than bytes when cut
    bool truncated() const { return length > bytes.size(); }
    sockaddr_storage sender{};
};

// A UDP socket bound to an endpoint, read without waiting.
class UdpReceiver {
public:
    // Binds the socket; on failure the errno of the step that failed.
    static std::variant<UdpReceiver, int> open(const Endpoint& endpoint);

    UdpReceiver(UdpReceiver&& other) noexcept;
    UdpReceiver& operator=(UdpReceiver&& other) noexcept;
    UdpReceiver(const UdpReceiver&) = delete;
    UdpReceiver& operator=(const UdpReceiver&) = delete;
    ~UdpReceiver();

    int descriptor() const { return socket_; }
    // The endpoint bound, with the port the system picked for port 0.
    Endpoint bound() const;

    // The next datagram waiting; nothing when none is.
    std::optional<Datagram> receive();

private:
    explicit UdpReceiver(int socket)
        : socket_(socket) {}

    int socket_ = -1;
    // Longer than any datagram of the formats read, so a longer one is seen cut.
    std::array<std::byte, 2048> buffer_{};
};

// Whether two senders are the same host (the port aside: a simulator
// restarted sends from another one).
bool same_host(const sockaddr_storage& a, const sockaddr_storage& b);

} // namespace stelovir::live
