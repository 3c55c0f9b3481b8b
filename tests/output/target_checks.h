#pragma once

// What the output tests look at: files by their names' bytes, a folder's
// names, a file's status and extended attributes, runs as another user.
#include "support/program_run.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace stelovir::testing {

inline constexpr uid_t nobody = 65534;

inline bool is_root() {
    return ::geteuid() == 0;
}

inline QByteArray native(const QString& path) {
    return path.toLocal8Bit();
}

// A file's bytes by its name's bytes, which need not be text.
inline QByteArray read_bytes(const QByteArray& path) {
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return "(missing)";
    char chunk[65536];
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;)
        bytes.append(chunk, got);
    ::close(fd);
    return bytes;
}

inline QByteArray read_bytes(const QString& path) {
    return read_bytes(native(path));
}

inline bool write_bytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline struct stat status_of(const QString& path) {
    struct stat status {};
    if (::lstat(native(path).constData(), &status) != 0)
        status.st_mode = 0;
    return status;
}

// The names in a folder, hidden ones too, as bytes, sorted.
inline QList<QByteArray> entries(const QString& folder) {
    QList<QByteArray> names;
    if (DIR* listing = ::opendir(native(folder).constData())) {
        while (const dirent* entry = ::readdir(listing))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        ::closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A file's extended attributes (its ACL among them), by name.
inline QMap<QByteArray, QByteArray> attributes_of(const QString& path) {
    QMap<QByteArray, QByteArray> attributes;
    char list[65536];
    const ssize_t size = ::llistxattr(native(path).constData(), list, sizeof list);
    for (ssize_t at = 0; at < size;) {
        const QByteArray name(list + at);
        at += name.size() + 1;
        char value[65536];
        const ssize_t length =
            ::lgetxattr(native(path).constData(), name.constData(), value, sizeof value);
        attributes.insert(name, length >= 0 ? QByteArray(value, length) : QByteArray("(unread)"));
    }
    return attributes;
}

// setpriv's arguments that run a program as user nobody, with the groups
// given (none when empty).
inline QStringList as_nobody(const QString& groups = {}) {
    return {"--reuid=65534", "--regid=65534",
            groups.isEmpty() ? QStringLiteral("--clear-groups") : "--groups=" + groups};
}

} // namespace stelovir::testing
