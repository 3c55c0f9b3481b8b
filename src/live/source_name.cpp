#include "live/source_name.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>

namespace stelovir::live {

namespace {

constexpr std::array<std::pair<std::string_view, PacketFormat>, 3> packet_kinds{{
    {"flightgear", PacketFormat::flightgear},
    {"flightgear-native", PacketFormat::flightgear_native},
    {"xplane", PacketFormat::xplane},
}};

bool is_address(const std::string& text) {
    unsigned char bytes[sizeof(in6_addr)];
    return inet_pton(AF_INET, text.c_str(), bytes) == 1 ||
           inet_pton(AF_INET6, text.c_str(), bytes) == 1;
}

} // namespace

std::variant<SourceName, SourceNameError> read_source_name(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return SourceNameError::unknown_kind;
    const std::string_view kind = text.substr(0, colon);
    std::string_view rest = text.substr(colon + 1);
    if (kind == "csv") {
        if (rest.empty())
            return SourceNameError::no_file;
        return SourceName{.kind = SourceName::Kind::csv,
                          .format = PacketFormat::flightgear,
                          .endpoint = {},
                          .path = std::string(rest)};
    }
    const auto named =
        std::ranges::find(packet_kinds, kind, &std::pair<std::string_view, PacketFormat>::first);
    if (named == packet_kinds.end())
        return SourceNameError::unknown_kind;
    SourceName source{
        .kind = SourceName::Kind::packets, .format = named->second, .endpoint = {}, .path = {}};
    const std::size_t last = rest.rfind(':');
    if (last != std::string_view::npos) {
        std::string_view address = rest.substr(0, last);
        if (address.starts_with('[') && address.ends_with(']'))
            address = address.substr(1, address.size() - 2);
        source.endpoint.address = std::string(address);
        if (!is_address(source.endpoint.address))
            return SourceNameError::bad_address;
        rest = rest.substr(last + 1);
    }
    unsigned port = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), port);
    if (rest.empty() || error != std::errc() || end != rest.data() + rest.size() || port > 65535)
        return SourceNameError::bad_port;
    source.endpoint.port = port;
    return source;
}

std::variant<std::unique_ptr<Source>, OpenFailure>
open_source(const SourceName& named, std::string name, FieldReader read_field) {
    if (named.kind == SourceName::Kind::csv) {
        if (named.path == "-")
            return std::make_unique<CsvSource>(STDIN_FILENO, false, std::move(name),
                                               std::move(read_field));
        const int file = ::open(named.path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return OpenFailure{.step = OpenFailure::Step::open_file, .error = errno};
        struct stat status {};
        if (fstat(file, &status) == 0 && S_ISDIR(status.st_mode)) {
            close(file);
            return OpenFailure{.step = OpenFailure::Step::open_file, .error = EISDIR};
        }
        return std::make_unique<CsvSource>(file, true, std::move(name), std::move(read_field));
    }
    std::variant<UdpReceiver, int> opened = UdpReceiver::open(named.endpoint);
    if (const int* error = std::get_if<int>(&opened))
        return OpenFailure{.step = OpenFailure::Step::bind, .error = *error};
    return std::make_unique<PacketSource>(named.format, std::get<UdpReceiver>(std::move(opened)),
                                          std::move(name));
}

} // namespace stelovir::live
