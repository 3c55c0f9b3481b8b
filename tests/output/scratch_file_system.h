#pragma once

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace stelovir::testing {

// A file system mounted on a folder inside a test's scratch folder, for as
// long as the object lives. Mounting needs the right to (root in CI).
class ScratchMount {
public:
    ScratchMount(const QString& folder, const char* type, const QByteArray& options)
        : folder_(folder.toLocal8Bit()) {
        if (::mount(type, folder_.constData(), type, MS_NOSUID | MS_NODEV, options.constData()) ==
            0)
            mounted_ = true;
        else
            error_ = std::strerror(errno);
    }
    ~ScratchMount() {
        if (mounted_)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool mounted() const { return mounted_; }
    const char* error() const { return error_; }

private:
    QByteArray folder_;
    bool mounted_ = false;
    const char* error_ = "";
};

// Fills the file system that holds folder with a file named filler until it
// refuses, then frees room bytes of it again. False when it never filled.
inline bool fill_leaving(const QString& folder, qint64 room) {
    const QByteArray path = (folder + QStringLiteral("/filler")).toLocal8Bit();
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const std::vector<char> block(64 * 1024, 'f');
    bool full = false;
    for (qint64 written = 0; written < (qint64{1} << 34);) {
        const ssize_t done = ::write(fd, block.data(), block.size());
        if (done < 0) {
            full = errno == ENOSPC;
            break;
        }
        written += done;
    }
    const off_t size = ::lseek(fd, 0, SEEK_END);
    const bool freed = ::ftruncate(fd, size > room ? size - room : 0) == 0;
    ::close(fd);
    return full && freed;
}

} // namespace stelovir::testing
