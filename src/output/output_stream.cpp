#include "output/output_stream.h"

#include "output/output_path.h"
#include "output/write_reason.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <random>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace stelovir {

namespace {

// Enough to spare the system a call per row, little enough to stream.
constexpr std::size_t buffer_size = 64 * 1024;

enum class Way {
    replace,  // into a new file beside the target, renamed over it at the end
    in_place, // kept aside, then written over the earlier file
    straight  // into a device, a FIFO or one of the program's streams
};

// Writes all of data at the descriptor's position (or at offset when it is
// given); false with the error number kept in error when the system refuses.
bool write_all(int fd, const char* data, std::size_t size, int& error,
               std::optional<off_t> offset = std::nullopt) {
    while (size > 0) {
        const ssize_t done = offset ? ::pwrite(fd, data, size, *offset) : ::write(fd, data, size);
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A stream left non-blocking by whoever handed it over.
            pollfd ready{fd, POLLOUT, 0};
            ::poll(&ready, 1, -1);
            continue;
        }
        if (done < 0) {
            error = errno;
            return false;
        }
        if (done == 0) {
            error = ENOSPC;
            return false;
        }
        data += done;
        size -= static_cast<std::size_t>(done);
        if (offset)
            *offset += done;
    }
    return true;
}

QString stream_place(int fd) {
    if (fd == 1)
        return QCoreApplication::translate("output", "стандартный вывод");
    if (fd == 2)
        return QCoreApplication::translate("output", "стандартный вывод ошибок");
    return QStringLiteral("/dev/fd/%1").arg(fd);
}

// The kernel's rule for links in a sticky world-writable folder such as
// /tmp: followed only when the link belongs to the one following it or to
// the folder's owner, so that nobody can plant a link there for another.
bool may_follow(const std::string& link, const struct stat& link_status) {
    struct stat folder {};
    if (::stat(folder_of(link).c_str(), &folder) != 0)
        return true; // the walk itself then fails and says why
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || link_status.st_uid == ::geteuid() || link_status.st_uid == folder.st_uid;
}

std::optional<std::string> link_target(const std::string& link, int& error) {
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    if (length < 0) {
        error = errno;
        return std::nullopt;
    }
    if (static_cast<std::size_t>(length) >= target.size()) {
        error = ENAMETOOLONG;
        return std::nullopt;
    }
    return beside(link, std::string_view(target.data(), static_cast<std::size_t>(length)));
}

std::string temporary_name(const std::string& folder) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name = folder + (folder.ends_with('/') ? "" : "/") + ".stelovir-";
    for (int i = 0; i < 10; ++i)
        name += digits[random() % 36];
    return name;
}

// A file that holds the output of an in-place rewrite until it is complete:
// unnamed, so it vanishes with the program however it ends.
int aside_file() {
    const char* folder = std::getenv("TMPDIR");
    if (folder == nullptr || *folder == '\0')
        folder = "/tmp";
    const int fd = ::open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    return fd >= 0 ? fd : ::memfd_create("stelovir-output", MFD_CLOEXEC);
}

QString not_regular_reason(mode_t mode) {
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("output", "На месте файла находится канал (FIFO)");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("output", "На месте файла находится сокет");
    return QCoreApplication::translate("output", "На месте файла находится устройство");
}

} // namespace

struct OutputStream::State {
    Way way = Way::straight;
    int fd = -1;           // where write() goes
    bool owns_fd = true;   // false for the program's own streams
    std::string target;    // the file replaced or rewritten
    std::string temporary; // replace: the new file beside the target, until renamed
    bool unnamed = false;  // replace: the new file has no name until it is complete
    int earlier_fd = -1;   // in_place: the earlier file
    QString place;         // the target as messages name it
    std::vector<char> buffer;
    QString failure;
    bool committed = false;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { discard(); }

    void discard() {
        if (fd >= 0 && owns_fd)
            ::close(fd);
        fd = -1;
        if (earlier_fd >= 0)
            ::close(earlier_fd);
        earlier_fd = -1;
        if (!temporary.empty())
            ::unlink(temporary.c_str());
        temporary.clear();
        buffer.clear();
    }

    void fail(const QString& reason, const QString& where) {
        if (failure.isEmpty())
            failure = write_failure(reason, where);
        discard();
    }
    void fail(int error_number) { fail(write_reason(error_number), place); }

    void open_path(const std::string& path, OutputTargets targets);
    void open_stream(int descriptor);
    void start_replacing(const std::string& name, const struct stat* earlier);
    void start_in_place(const std::string& name);
    void start_straight(const std::string& name, const struct stat& status);

    bool flush() {
        if (!failure.isEmpty())
            return false;
        int error = 0;
        if (!write_all(fd, buffer.data(), buffer.size(), error)) {
            fail(error);
            return false;
        }
        buffer.clear();
        return true;
    }
    bool give_name();
    void finish();
    void finish_in_place();
};

void OutputStream::State::open_stream(int descriptor) {
    way = Way::straight;
    fd = descriptor;
    owns_fd = false;
    place = stream_place(descriptor);
    if (::fcntl(descriptor, F_GETFL) < 0)
        fail(EBADF);
}

void OutputStream::State::open_path(const std::string& path, OutputTargets targets) {
    if (targets == OutputTargets::any) {
        if (path == "-")
            return open_stream(1);
        if (const std::optional<int> descriptor = descriptor_named(path))
            return open_stream(*descriptor);
    }
    if (path.empty())
        return fail(QCoreApplication::translate("output", "Имя файла пусто"), QStringLiteral("«»"));
    place = shown_path(path);
    // Links are walked here one by one only to learn what they lead to and
    // to keep the rule for shared folders; every open leaves the walk to the
    // kernel.
    std::string name = path;
    for (int links = 0;; ++links) {
        if (links > 40)
            return fail(write_reason(ELOOP), shown_path(path));
        struct stat status {};
        if (::lstat(name.c_str(), &status) != 0) {
            const int error = errno;
            if (error != ENOENT)
                return fail(write_reason(error), shown_path(name));
            const std::string folder = folder_of(name);
            struct stat folder_status {};
            if (::stat(folder.c_str(), &folder_status) != 0)
                return fail(write_reason(errno), shown_path(folder));
            if (!S_ISDIR(folder_status.st_mode))
                return fail(write_reason(ENOTDIR), shown_path(folder));
            if (name.ends_with('/'))
                return fail(write_reason(ENOENT), shown_path(name));
            return start_replacing(name, nullptr);
        }
        if (S_ISLNK(status.st_mode)) {
            if (!may_follow(name, status))
                return fail(QCoreApplication::translate(
                                "output", "Ссылка в общем каталоге принадлежит другому "
                                          "пользователю, запись по ней запрещена"),
                            shown_path(name));
            int error = 0;
            const std::optional<std::string> next = link_target(name, error);
            if (!next)
                return fail(write_reason(error), shown_path(name));
            if (const std::optional<int> descriptor = descriptor_named(*next);
                descriptor && targets == OutputTargets::any)
                return open_stream(*descriptor); // a link to /dev/stdout
            name = *next;
            continue;
        }
        if (S_ISDIR(status.st_mode))
            return fail(write_reason(EISDIR), shown_path(name));
        if (S_ISREG(status.st_mode))
            return start_replacing(name, &status);
        if (targets == OutputTargets::regular_file_only)
            return fail(not_regular_reason(status.st_mode), shown_path(name));
        return start_straight(name, status);
    }
}

void OutputStream::State::start_replacing(const std::string& name, const struct stat* earlier) {
    way = Way::replace;
    target = name;
    place = shown_path(name);
    // A file its owner made read-only stays as it is, as a text editor would
    // keep it; the system says why (a read-only file system, too).
    if (earlier != nullptr && ::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0)
        return fail(errno);
    const std::string folder = folder_of(name);
    // Unnamed until it is complete, so that a program killed meanwhile
    // leaves nothing behind; a file system without unnamed files gets a
    // hidden name at once.
    fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    int error = fd >= 0 ? 0 : errno;
    unnamed = fd >= 0;
    if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL)
        error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        temporary = temporary_name(folder);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        error = fd >= 0 ? 0 : errno;
    }
    if (fd < 0) {
        temporary.clear();
        if ((error == EACCES || error == EPERM) && earlier != nullptr)
            return start_in_place(name);
        if (error == ENOENT) // the folder is there, but makes no files (/proc)
            return fail(
                QCoreApplication::translate("output", "Каталог не позволяет создавать в нём файлы"),
                shown_path(folder));
        return fail(error);
    }
    if (earlier != nullptr) {
        // The new file takes the earlier one's permissions and, where the
        // writer may give them, its owner and group.
        ::fchmod(fd, earlier->st_mode & 07777);
        if (earlier->st_uid != ::geteuid() || earlier->st_gid != ::getegid())
            if (::fchown(fd, earlier->st_uid, earlier->st_gid) == 0)
                ::fchmod(fd, earlier->st_mode & 07777);
    }
}

void OutputStream::State::start_in_place(const std::string& name) {
    way = Way::in_place;
    earlier_fd = ::open(name.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (earlier_fd < 0)
        return fail(errno);
    struct stat status {};
    if (::fstat(earlier_fd, &status) != 0 || !S_ISREG(status.st_mode))
        return fail(EBUSY);
    fd = aside_file();
    if (fd < 0)
        return fail(errno);
}

void OutputStream::State::start_straight(const std::string& name, const struct stat& status) {
    way = Way::straight;
    // Never blocks on a FIFO nobody reads; no controlling terminal is taken.
    fd = ::open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error == ENXIO && S_ISFIFO(status.st_mode))
            return fail(QCoreApplication::translate("output", "Канал никто не читает"), place);
        if (error == ENXIO && S_ISSOCK(status.st_mode))
            return fail(not_regular_reason(status.st_mode), place);
        return fail(error);
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || (opened.st_mode & S_IFMT) != (status.st_mode & S_IFMT))
        return fail(EBUSY);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return fail(errno);
}

// The complete unnamed file gets a hidden name beside the target, to be
// renamed over it.
bool OutputStream::State::give_name() {
    const std::string folder = folder_of(target);
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        const std::string name = temporary_name(folder);
        error = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0
                    ? 0
                    : errno;
        if (error == ENOENT) // no /proc: the privileged way, for root
            error = ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
        if (error == 0)
            temporary = name;
    }
    if (error != 0) {
        fail(error);
        return false;
    }
    return true;
}

void OutputStream::State::finish() {
    if (!flush())
        return;
    switch (way) {
    case Way::straight:
        if (owns_fd) {
            const int error = ::close(fd) == 0 ? 0 : errno;
            fd = -1;
            if (error != 0 && error != EINTR)
                return fail(error);
        }
        return;
    case Way::replace: {
        if (::fsync(fd) != 0)
            return fail(errno);
        if (unnamed && !give_name())
            return;
        const int error = ::close(fd) == 0 ? 0 : errno;
        fd = -1;
        if (error != 0 && error != EINTR)
            return fail(error);
        if (::rename(temporary.c_str(), target.c_str()) != 0)
            return fail(errno);
        temporary.clear();
        return;
    }
    case Way::in_place:
        return finish_in_place();
    }
}

void OutputStream::State::finish_in_place() {
    const off_t size = ::lseek(fd, 0, SEEK_END);
    struct stat earlier {};
    if (size < 0 || ::fstat(earlier_fd, &earlier) != 0)
        return fail(errno);
    // The room first, so that a disk too full for the new content refuses
    // before the earlier file changes.
    if (size > earlier.st_size && ::fallocate(earlier_fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        return fail(errno);
    // Interrupted or asked to end while it writes over the earlier file, the
    // program finishes the file first; only a kill cannot wait.
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&ending, signal);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &ending, &before);
    const auto restore = qScopeGuard([&] { pthread_sigmask(SIG_SETMASK, &before, nullptr); });
    std::vector<char> chunk(buffer_size);
    for (off_t offset = 0; offset < size;) {
        const ssize_t got = ::pread(fd, chunk.data(), chunk.size(), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return fail(got < 0 ? errno : EIO);
        int error = 0;
        if (!write_all(earlier_fd, chunk.data(), static_cast<std::size_t>(got), error, offset))
            return fail(error);
        offset += got;
    }
    if (::ftruncate(earlier_fd, size) != 0 || ::fsync(earlier_fd) != 0)
        return fail(errno);
    const int error = ::close(earlier_fd) == 0 ? 0 : errno;
    earlier_fd = -1;
    if (error != 0 && error != EINTR)
        return fail(error);
    discard();
}

OutputStream::OutputStream(std::unique_ptr<State> state)
    : state_(std::move(state)) {}
OutputStream::OutputStream(OutputStream&&) noexcept = default;
OutputStream& OutputStream::operator=(OutputStream&&) noexcept = default;
OutputStream::~OutputStream() = default;

OutputStream OutputStream::to_standard_output() {
    auto state = std::make_unique<State>();
    state->open_stream(1);
    return OutputStream(std::move(state));
}

OutputStream OutputStream::to_path(std::string path, OutputTargets targets) {
    auto state = std::make_unique<State>();
    state->open_path(path, targets);
    return OutputStream(std::move(state));
}

void OutputStream::write(QByteArrayView bytes) {
    State& s = *state_;
    if (!s.failure.isEmpty() || s.committed || bytes.isEmpty())
        return;
    if (s.buffer.size() + static_cast<std::size_t>(bytes.size()) > buffer_size) {
        if (!s.flush())
            return;
        if (static_cast<std::size_t>(bytes.size()) >= buffer_size) {
            int error = 0;
            if (!write_all(s.fd, bytes.data(), static_cast<std::size_t>(bytes.size()), error))
                s.fail(error);
            return;
        }
    }
    s.buffer.insert(s.buffer.end(), bytes.begin(), bytes.end());
}

void OutputStream::flush() {
    State& s = *state_;
    if (s.failure.isEmpty() && !s.committed)
        s.flush();
}

bool OutputStream::failed() const {
    return !state_->failure.isEmpty();
}

QString OutputStream::commit() {
    State& s = *state_;
    if (!s.committed && s.failure.isEmpty())
        s.finish();
    s.committed = true;
    return s.failure;
}

} // namespace stelovir
