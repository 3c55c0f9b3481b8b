#include "output/file_access.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace stelovir {

namespace {

// The names of a file's extended attributes, sorted; nullopt when the
// system cannot list them.
std::optional<std::vector<std::string>> attribute_names(int fd) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? std::optional(std::vector<std::string>{}) : std::nullopt;
        std::vector<char> list(static_cast<std::size_t>(size));
        const ssize_t got = ::flistxattr(fd, list.data(), list.size());
        if (got < 0 && errno == ERANGE)
            continue; // grew meanwhile
        if (got < 0)
            return std::nullopt;
        std::vector<std::string> names;
        for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
            const std::string name(list.data() + at);
            at += name.size() + 1;
            names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    return std::nullopt;
}

std::optional<std::vector<char>> attribute(int fd, const std::string& name) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::vector<char> value(static_cast<std::size_t>(size));
        const ssize_t got = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (got < 0 && errno == ERANGE)
            continue;
        if (got < 0)
            return std::nullopt;
        value.resize(static_cast<std::size_t>(got));
        return value;
    }
    return std::nullopt;
}

bool same_attributes(int from_fd, int to_fd, const std::vector<std::string>& names) {
    const std::optional<std::vector<std::string>> now = attribute_names(to_fd);
    if (!now || *now != names)
        return false;
    return std::all_of(names.begin(), names.end(), [&](const std::string& name) {
        const std::optional<std::vector<char>> value = attribute(from_fd, name);
        return value && value == attribute(to_fd, name);
    });
}

} // namespace

bool carry_over_access(int from_fd, const struct stat& from, int to_fd) {
    struct stat to {};
    if (::fstat(to_fd, &to) != 0)
        return false;
    if ((to.st_uid != from.st_uid || to.st_gid != from.st_gid) &&
        ::fchown(to_fd, from.st_uid, from.st_gid) != 0 &&
        ::fchown(to_fd, static_cast<uid_t>(-1), from.st_gid) != 0) {
        // checked below with the rest
    }
    const std::optional<std::vector<std::string>> names = attribute_names(from_fd);
    if (!names)
        return false;
    if (!same_attributes(from_fd, to_fd, *names)) {
        if (const auto extra = attribute_names(to_fd))
            for (const std::string& name : *extra)
                if (!std::binary_search(names->begin(), names->end(), name))
                    ::fremovexattr(to_fd, name.c_str());
        for (const std::string& name : *names)
            if (const std::optional<std::vector<char>> value = attribute(from_fd, name))
                ::fsetxattr(to_fd, name.c_str(), value->data(), value->size(), 0);
    }
    // Last, as a change of owner takes away set-user-ID and set-group-ID,
    // and the ACL's mask is the group's bits.
    if (::fchmod(to_fd, from.st_mode & 07777) != 0 || ::fstat(to_fd, &to) != 0)
        return false;
    return to.st_uid == from.st_uid && to.st_gid == from.st_gid &&
           (to.st_mode & 07777) == (from.st_mode & 07777) &&
           same_attributes(from_fd, to_fd, *names);
}

} // namespace stelovir
