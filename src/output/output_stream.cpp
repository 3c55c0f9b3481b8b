#include "output/output_stream.h"

#include "output/ending_signals.h"
#include "output/file_access.h"
#include "output/file_descriptor.h"
#include "output/output_path.h"
#include "output/path_walk.h"
#include "output/write_reason.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <poll.h>
#include <random>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace stelovir {

namespace {

// Enough to spare the system a call per row, little enough to stream.
constexpr std::size_t buffer_size = 64 * 1024;

enum class Way {
    replace,       // into a new unnamed file in the target's folder, renamed over it at the end
    replace_aside, // kept aside, then copied into a new file beside the target and renamed
    in_place,      // kept aside, then written over the earlier file
    straight       // into a device, a FIFO or one of the program's streams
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

// Copies the bytes [from, to) of source to the same place in target. The
// error is the source's (reading) or the target's (writing).
bool copy_range(int source, int target, off_t from, off_t to, int& error, bool& reading) {
    std::vector<char> chunk(buffer_size);
    for (off_t offset = from; offset < to;) {
        const auto wanted = static_cast<std::size_t>(std::min<off_t>(to - offset, buffer_size));
        const ssize_t got = ::pread(source, chunk.data(), wanted, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            error = got < 0 ? errno : EIO;
            reading = true;
            return false;
        }
        if (!write_all(target, chunk.data(), static_cast<std::size_t>(got), error, offset)) {
            reading = false;
            return false;
        }
        offset += got;
    }
    return true;
}

std::string temporary_name() {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name = ".stelovir-";
    for (int i = 0; i < 10; ++i)
        name += digits[random() % 36];
    return name;
}

// The folder for the copy kept aside while an output is made: TMPDIR, else
// /tmp.
std::string aside_folder() {
    const char* folder = std::getenv("TMPDIR");
    return folder == nullptr || *folder == '\0' ? std::string("/tmp") : std::string(folder);
}

QString not_regular_reason(mode_t mode) {
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("output", "На месте файла находится канал (FIFO)");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("output", "На месте файла находится сокет");
    return QCoreApplication::translate("output", "На месте файла находится устройство");
}

// The attributes a file or folder carries (chattr), 0 where they cannot be read.
int attribute_flags(int fd) {
    int flags = 0;
    return ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 ? flags : 0;
}

FileDescriptor open_folder(int folder) {
    return FileDescriptor(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether a name in a folder is where another file system is mounted (a
// bind-mounted file, as containers hand files in): it cannot be replaced.
bool mount_point(int folder, const std::string& name, const struct stat& folder_status,
                 const struct stat& file_status) {
    struct statx status {};
    if (::statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO, &status) == 0 &&
        (status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0)
        return (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    return folder_status.st_dev != file_status.st_dev;
}

// In a sticky folder only the file's owner, the folder's owner and root may
// take a name away.
bool removable_in(const struct stat& folder, const struct stat& file) {
    const uid_t me = ::geteuid();
    return (folder.st_mode & S_ISVTX) == 0 || me == 0 || file.st_uid == me || folder.st_uid == me;
}

// The lock on the earlier file that in-place writers take, waited for a
// while: two writers one after the other, never mixed.
bool lock_for_writing(int fd) {
    const QDeadlineTimer deadline(30000);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK || deadline.hasExpired())
            return errno == ENOLCK || errno == EINVAL; // a file system without locks
        const timespec pause{0, 20'000'000};
        ::nanosleep(&pause, nullptr);
    }
    return true;
}

} // namespace

struct OutputStream::State {
    Way way = Way::straight;
    int fd = -1;              // where write() goes
    FileDescriptor owned;     // fd, where the stream opened it
    FileDescriptor folder;    // the target's folder
    std::string name;         // the target's name in it
    std::string shown;        // the target's path as followed
    std::string folder_shown; // the folder's path as followed
    bool exists = false;      // an earlier file is there
    FileDescriptor earlier;   // the earlier file, open
    bool earlier_writable = false;
    struct stat earlier_status {};
    std::string hidden;   // a new file's name beside the target until it is renamed
    FileDescriptor named; // replace_aside: the new file of that name
    QString place;        // the target as messages name it
    QString aside_place;  // the folder of the copy kept aside, empty in memory
    std::vector<char> buffer;
    QString failure;
    bool committed = false;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { discard(); }

    void discard() {
        owned.reset();
        fd = -1;
        earlier.reset();
        remove_hidden();
        buffer.clear();
    }
    // Closed first: a network file system keeps a name removed while it is
    // open under another until it is closed (NFS's .nfs files).
    void remove_hidden() {
        named.reset();
        if (!hidden.empty())
            ::unlinkat(folder.get(), hidden.c_str(), 0);
        hidden.clear();
    }

    void fail(const QString& reason, const QString& where) {
        if (failure.isEmpty())
            failure = write_failure(reason, where);
        discard();
    }
    void fail(int error_number) { fail(write_reason(error_number), place); }
    void fail_in_folder(int error_number);
    // A write into fd refused: the target's, or the copy kept aside's.
    void fail_writing(int error_number);

    void open_path(const std::string& path, OutputTargets targets);
    void open_stream(int descriptor);
    void start_on_earlier();
    void start_replacing();
    void start_in_place();
    void start_straight(const struct stat& status);
    bool keep_aside();

    bool flush() {
        if (!failure.isEmpty())
            return false;
        int error = 0;
        if (!write_all(fd, buffer.data(), buffer.size(), error)) {
            fail_writing(error);
            return false;
        }
        buffer.clear();
        return true;
    }
    void finish();
    void finish_replacing();
    void finish_aside();
    bool put_in_place(int new_file, int in_place_source);
    void rewrite_in_place(int source);
    bool sync_folder(int new_file);
};

void OutputStream::State::fail_in_folder(int error_number) {
    // A folder removed while it was someone's working folder stays open
    // but makes no files.
    struct stat status {};
    if (::fstat(folder.get(), &status) == 0 && status.st_nlink == 0) {
        struct stat here {};
        const bool working = ::stat(".", &here) == 0 && same_file(here, status);
        return fail(working ? QCoreApplication::translate("output", "Рабочий каталог удалён")
                            : QCoreApplication::translate("output", "Каталог удалён"),
                    place);
    }
    if (error_number == ENOENT) // the folder is there, but makes no files (/proc)
        return fail(
            QCoreApplication::translate("output", "Каталог не позволяет создавать в нём файлы"),
            shown_path(folder_shown));
    fail(error_number);
}

void OutputStream::State::fail_writing(int error_number) {
    if (way != Way::in_place && way != Way::replace_aside)
        return fail(error_number);
    if (aside_place.isEmpty())
        return fail(write_reason(error_number == ENOSPC ? ENOMEM : error_number),
                    QCoreApplication::translate("output", "временная копия в памяти"));
    if (error_number == ENOSPC || error_number == EDQUOT)
        return fail(QCoreApplication::translate(
                        "output", "Во временном каталоге нет места (другой каталог задаёт TMPDIR)"),
                    aside_place);
    fail(write_reason(error_number), aside_place);
}

void OutputStream::State::open_stream(int descriptor) {
    way = Way::straight;
    fd = descriptor;
    place = stream_place(descriptor);
    if (::fcntl(descriptor, F_GETFL) < 0)
        fail(EBADF);
}

void OutputStream::State::open_path(const std::string& path, OutputTargets targets) {
    const bool streams = targets == OutputTargets::any;
    if (streams) {
        if (path == "-")
            return open_stream(1);
        if (const std::optional<int> descriptor = descriptor_named(path))
            return open_stream(*descriptor);
    }
    if (path.empty())
        return fail(QCoreApplication::translate("output", "Имя файла пусто"), QStringLiteral("«»"));
    place = shown_path(path);
    WalkedPath walked = walk_output_path(path, streams);
    if (!walked.failure.isEmpty()) {
        failure = walked.failure;
        return;
    }
    if (walked.stream)
        return open_stream(*walked.stream); // a link to /dev/stdout
    folder = std::move(walked.folder);
    name = std::move(walked.name);
    shown = std::move(walked.shown);
    folder_shown = std::move(walked.folder_shown);
    place = shown_path(shown);
    exists = walked.exists;
    if (!exists)
        return start_replacing();
    if (S_ISREG(walked.status.st_mode)) {
        earlier_status = walked.status;
        return start_on_earlier();
    }
    if (!streams)
        return fail(not_regular_reason(walked.status.st_mode), place);
    start_straight(walked.status);
}

// An earlier regular file: replaced where a new file can take its place
// with everything that decides who may use it, else written in place.
void OutputStream::State::start_on_earlier() {
    // A file its owner made read-only stays as it is, as a text editor would
    // keep it; the system says why (a read-only file system, too). Opened
    // for reading, it tells a file only added to or kept from changes
    // (chattr +a, +i), and a running program, which may still be replaced.
    const int opening = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    earlier = FileDescriptor(::openat(folder.get(), name.c_str(), O_WRONLY | opening));
    earlier_writable = static_cast<bool>(earlier);
    if (!earlier) {
        const int error = errno;
        earlier = FileDescriptor(::openat(folder.get(), name.c_str(), O_RDONLY | opening));
        const int flags = earlier ? attribute_flags(earlier.get()) : 0;
        if ((flags & FS_IMMUTABLE_FL) != 0)
            return fail(QCoreApplication::translate(
                            "output", "Файл защищён от изменений (атрибут i, chattr)"),
                        place);
        if ((flags & FS_APPEND_FL) != 0)
            return fail(QCoreApplication::translate(
                            "output", "Файл разрешено только дополнять (атрибут a, chattr)"),
                        place);
        if (!earlier || error != ETXTBSY)
            return fail(error);
    }
    struct stat opened {};
    if (::fstat(earlier.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        !same_file(opened, earlier_status))
        return fail(EBUSY); // replaced meanwhile
    earlier_status = opened;
    struct stat folder_status {};
    if (::fstat(folder.get(), &folder_status) != 0)
        return fail(errno);
    const FileDescriptor listing = open_folder(folder.get());
    const bool append_only_folder = listing && (attribute_flags(listing.get()) & FS_APPEND_FL) != 0;
    // Every name of a file with several sees the new bytes; a mount point,
    // a name in a sticky folder the writer may not take away and a folder
    // only added to cannot be replaced.
    if (opened.st_nlink > 1 || mount_point(folder.get(), name, folder_status, opened) ||
        !removable_in(folder_status, opened) || append_only_folder)
        return start_in_place();
    start_replacing();
}

// Unnamed until it is complete, so that a program ended meanwhile leaves
// nothing behind; a file system without unnamed files has the output kept
// aside until then.
void OutputStream::State::start_replacing() {
    way = Way::replace;
    owned = FileDescriptor(
        ::openat(folder.get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, exists ? 0600 : 0666));
    fd = owned.get();
    if (owned) {
        if (exists && !carry_over_access(earlier.get(), earlier_status, fd)) {
            owned.reset();
            return start_in_place();
        }
        return;
    }
    const int error = errno;
    if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL) {
        way = Way::replace_aside;
        keep_aside();
        return;
    }
    if ((error == EACCES || error == EPERM) && exists)
        return start_in_place();
    fail_in_folder(error);
}

void OutputStream::State::start_in_place() {
    way = Way::in_place;
    if (!earlier_writable)
        return fail(ETXTBSY);
    keep_aside();
}

// The copy kept aside: unnamed, so it vanishes with the program however it
// ends.
bool OutputStream::State::keep_aside() {
    const std::string tmp = aside_folder();
    owned = FileDescriptor(::open(tmp.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    aside_place = owned ? shown_path(tmp) : QString();
    if (!owned)
        owned = FileDescriptor(::memfd_create("stelovir-output", MFD_CLOEXEC));
    fd = owned.get();
    if (!owned) {
        fail_writing(errno);
        return false;
    }
    return true;
}

void OutputStream::State::start_straight(const struct stat& status) {
    way = Way::straight;
    // Never blocks on a FIFO nobody reads; no controlling terminal is taken.
    owned = FileDescriptor(::openat(folder.get(), name.c_str(),
                                    O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    fd = owned.get();
    if (!owned) {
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
        fail(errno);
}

// The folder's entry for the new name made durable; where the folder cannot
// be opened for that, the new file's sync covers its rename on the common
// journalling file systems.
bool OutputStream::State::sync_folder(int new_file) {
    const FileDescriptor listing = open_folder(folder.get());
    const int synced = listing ? ::fsync(listing.get()) : ::fsync(new_file);
    const int error = synced == 0 ? 0 : errno;
    if (error == 0 || error == EINVAL || error == EROFS || error == EOPNOTSUPP || error == EBADF)
        return true;
    fail(write_reason(error), shown_path(folder_shown));
    return false;
}

// The complete new file takes the target's name: a new name is linked at
// once, an earlier file replaced by a rename from a hidden name beside it.
// Where the rename is refused (a mount point, another's name in a sticky
// folder), the earlier file is written in place from in_place_source.
bool OutputStream::State::put_in_place(int new_file, int in_place_source) {
    if (hidden.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(new_file);
        const std::string wanted = exists ? temporary_name() : name;
        int error = 0;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string candidate = attempt == 0 ? wanted : temporary_name();
            error = ::linkat(AT_FDCWD, self.c_str(), folder.get(), candidate.c_str(),
                             AT_SYMLINK_FOLLOW) == 0
                        ? 0
                        : errno;
            if (error == ENOENT) // no /proc: the privileged way, for root
                error = ::linkat(new_file, "", folder.get(), candidate.c_str(), AT_EMPTY_PATH) == 0
                            ? 0
                            : errno;
            if (error != EEXIST) {
                if (error == 0 && candidate == name)
                    return sync_folder(new_file);
                if (error == 0)
                    hidden = candidate;
                break;
            }
        }
        if (error != 0) {
            fail_in_folder(error);
            return false;
        }
    }
    if (::renameat(folder.get(), hidden.c_str(), folder.get(), name.c_str()) != 0) {
        const int error = errno;
        remove_hidden();
        if (exists && earlier_writable &&
            (error == EBUSY || error == EXDEV || error == EPERM || error == EACCES)) {
            rewrite_in_place(in_place_source);
            return false;
        }
        fail(error);
        return false;
    }
    hidden.clear();
    return sync_folder(new_file);
}

void OutputStream::State::finish_replacing() {
    if (::fsync(fd) != 0)
        return fail(errno);
    const EndingSignalsDeferred deferred;
    if (!put_in_place(fd, fd))
        return;
    if (const int error = owned.close_checked(); error != 0)
        return fail(error);
    discard();
}

// The copy kept aside goes into a new file beside the target, which then
// replaces it; the new name exists only while signals wait.
void OutputStream::State::finish_aside() {
    const EndingSignalsDeferred deferred;
    FileDescriptor& new_file = named;
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        const std::string candidate = temporary_name();
        new_file = FileDescriptor(::openat(folder.get(), candidate.c_str(),
                                           O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                           exists ? 0600 : 0666));
        error = new_file ? 0 : errno;
        if (new_file)
            hidden = candidate;
    }
    if (!new_file) {
        if ((error == EACCES || error == EPERM) && exists && earlier_writable)
            return rewrite_in_place(fd);
        return fail_in_folder(error);
    }
    if (exists && !carry_over_access(earlier.get(), earlier_status, new_file.get())) {
        remove_hidden();
        return rewrite_in_place(fd);
    }
    const off_t size = ::lseek(fd, 0, SEEK_END);
    bool reading = false;
    if (size < 0)
        return fail_writing(errno);
    if (!copy_range(fd, new_file.get(), 0, size, error, reading))
        return reading ? fail_writing(error) : fail(error);
    if (::fsync(new_file.get()) != 0)
        return fail(errno);
    if (!put_in_place(new_file.get(), fd))
        return;
    if (const int closing = new_file.close_checked(); closing != 0)
        return fail(closing);
    discard();
}

// Writes source over the earlier file: once the room for it is sure (so a
// disk too full refuses while the earlier file is as it was), under the
// writers' lock, with signals held back until the file is whole.
void OutputStream::State::rewrite_in_place(int source) {
    const int target = earlier.get();
    if (!lock_for_writing(target))
        return fail(
            QCoreApplication::translate("output", "Файл занят: его записывает другая программа"),
            place);
    const EndingSignalsDeferred deferred;
    const off_t size = ::lseek(source, 0, SEEK_END);
    struct stat now {};
    if (size < 0 || ::fstat(target, &now) != 0)
        return fail(errno);
    const off_t before = now.st_size;
    int error = 0;
    bool reading = false;
    off_t written_from = size; // the bytes past this are in place already
    if (size > 0 && ::fallocate(target, FALLOC_FL_KEEP_SIZE, 0, size) != 0) {
        if (errno != EOPNOTSUPP && errno != ENOSYS)
            return fail(errno);
        // No way to reserve: the holes of the earlier file are filled with
        // the zeros they read as, and the new bytes past its end written
        // first; a refusal then takes them away again.
        const std::vector<char> zeros(buffer_size, 0);
        for (off_t hole = ::lseek(target, 0, SEEK_HOLE);
             hole >= 0 && hole < std::min(before, size);) {
            const off_t data = ::lseek(target, hole, SEEK_DATA);
            const off_t end = std::min(data < 0 ? before : data, size);
            for (off_t at = hole; at < end;) {
                const auto length =
                    static_cast<std::size_t>(std::min<off_t>(end - at, buffer_size));
                if (!write_all(target, zeros.data(), length, error, at))
                    return fail(error);
                at += static_cast<off_t>(length);
            }
            hole = data < 0 ? before : ::lseek(target, data, SEEK_HOLE);
        }
        if (size > before) {
            if (!copy_range(source, target, before, size, error, reading)) {
                if (::ftruncate(target, before) != 0) {
                    // the refusal below says what went wrong first
                }
                return reading ? fail_writing(error) : fail(error);
            }
            written_from = before;
        }
    }
    if (!copy_range(source, target, 0, std::min(size, written_from), error, reading))
        return reading ? fail_writing(error) : fail(error);
    if (::ftruncate(target, size) != 0 || ::fsync(target) != 0)
        return fail(errno);
    if (const int closing = earlier.close_checked(); closing != 0)
        return fail(closing);
    discard();
}

void OutputStream::State::finish() {
    if (!flush())
        return;
    switch (way) {
    case Way::straight:
        if (const int error = owned.close_checked(); error != 0)
            return fail(error);
        return;
    case Way::replace:
        return finish_replacing();
    case Way::replace_aside:
        return finish_aside();
    case Way::in_place:
        return rewrite_in_place(fd);
    }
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
                s.fail_writing(error);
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
