#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace stelovir {

// A file name as the system takes it: bytes, used exactly as given.

// The folder a name lies in, as bytes: "." for a bare name, "/" at the root.
std::string folder_of(std::string_view path);

// The descriptor that /dev/stdout, /dev/stderr, /dev/fd/N or
// /proc/self/fd/N name: the program's own stream, as the shell takes them.
std::optional<int> descriptor_named(std::string_view path);

// The name for a message: absolute, cleaned of "." and ".." steps and
// repeated slashes, valid UTF-8 shown as its characters and every other
// byte, like control characters, escaped as \xHH.
QString shown_path(std::string_view path);

// Bytes as text for a message, undecodable ones escaped as \xHH.
QString shown_bytes(std::string_view bytes);

} // namespace stelovir
