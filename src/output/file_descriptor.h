#pragma once

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace stelovir {

// An open file descriptor, closed when the object goes.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd)
        : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept
        : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    // Closes it and says whether the system took the last writes: 0, else
    // the error number (an interrupted close has closed all the same).
    int close_checked() {
        if (fd_ < 0)
            return 0;
        const int error = ::close(std::exchange(fd_, -1)) == 0 || errno == EINTR ? 0 : errno;
        return error;
    }

private:
    int fd_ = -1;
};

} // namespace stelovir
