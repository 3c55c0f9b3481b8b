#include "live/udp_receiver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace stelovir::live {

namespace {

// The address as a socket address; false when it is no IPv4 or IPv6 address.
bool socket_address(const Endpoint& endpoint, sockaddr_storage& out, socklen_t& length) {
    std::memset(&out, 0, sizeof out);
    auto* v4 = reinterpret_cast<sockaddr_in*>(&out);
    if (inet_pton(AF_INET, endpoint.address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<std::uint16_t>(endpoint.port));
        length = sizeof(sockaddr_in);
        return true;
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&out);
    if (inet_pton(AF_INET6, endpoint.address.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<std::uint16_t>(endpoint.port));
        length = sizeof(sockaddr_in6);
        return true;
    }
    return false;
}

} // namespace

std::variant<UdpReceiver, int> UdpReceiver::open(const Endpoint& endpoint) {
    sockaddr_storage address;
    socklen_t length = 0;
    if (endpoint.port > 65535 || !socket_address(endpoint, address, length))
        return EINVAL;
    const int s = socket(address.ss_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0)
        return errno;
    UdpReceiver receiver(s);
    if (address.ss_family == AF_INET6) {
        const int only = 1; // an IPv6 address means IPv6 only
        setsockopt(s, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only);
    }
    if (bind(s, reinterpret_cast<const sockaddr*>(&address), length) != 0)
        return errno;
    return receiver;
}

UdpReceiver::UdpReceiver(UdpReceiver&& other) noexcept
    : socket_(std::exchange(other.socket_, -1)) {}

UdpReceiver& UdpReceiver::operator=(UdpReceiver&& other) noexcept {
    if (this != &other) {
        if (socket_ >= 0)
            close(socket_);
        socket_ = std::exchange(other.socket_, -1);
    }
    return *this;
}

UdpReceiver::~UdpReceiver() {
    if (socket_ >= 0)
        close(socket_);
}

Endpoint UdpReceiver::bound() const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        return {.address = text, .port = ntohs(v6->sin6_port)};
    }
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
    inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
    return {.address = text, .port = ntohs(v4->sin_port)};
}

std::optional<Datagram> UdpReceiver::receive() {
    Datagram datagram;
    iovec part{.iov_base = buffer_.data(), .iov_len = buffer_.size()};
    msghdr message{};
    message.msg_name = &datagram.sender;
    message.msg_namelen = sizeof datagram.sender;
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    for (;;) {
        const ssize_t length = recvmsg(socket_, &message, MSG_DONTWAIT | MSG_TRUNC);
        if (length >= 0) {
            datagram.length = static_cast<std::size_t>(length);
            datagram.bytes = std::span<const std::byte>(buffer_.data(),
                                                        std::min(datagram.length, buffer_.size()));
            return datagram;
        }
        // An error a sender's earlier datagram left (a port it could not
        // reach) is not this socket's: read on.
        if (errno == EINTR || errno == ECONNREFUSED)
            continue;
        return std::nullopt;
    }
}

bool same_host(const sockaddr_storage& a, const sockaddr_storage& b) {
    if (a.ss_family != b.ss_family)
        return false;
    if (a.ss_family == AF_INET)
        return reinterpret_cast<const sockaddr_in&>(a).sin_addr.s_addr ==
               reinterpret_cast<const sockaddr_in&>(b).sin_addr.s_addr;
    if (a.ss_family == AF_INET6)
        return std::memcmp(&reinterpret_cast<const sockaddr_in6&>(a).sin6_addr,
                           &reinterpret_cast<const sockaddr_in6&>(b).sin6_addr,
                           sizeof(in6_addr)) == 0;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace stelovir::live
