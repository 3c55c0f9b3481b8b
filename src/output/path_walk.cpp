#include "output/path_walk.h"

#include "output/output_path.h"
#include "output/write_reason.h"

#include <QCoreApplication>

#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace stelovir {

namespace {

// The names of a path, in order; empty ones and "." left out.
std::deque<std::string> steps_of(std::string_view path) {
    std::deque<std::string> steps;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view step = path.substr(start, end - start);
        if (!step.empty() && step != ".")
            steps.emplace_back(step);
        start = end + 1;
    }
    return steps;
}

std::string joined(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    return folder + (folder.ends_with('/') ? "" : "/") + name;
}

// The kernel's rule for links in a sticky world-writable folder: followed
// only when the link belongs to the one following it or to the folder's
// owner, so that nobody can plant a link there for another.
bool may_follow(int folder, const struct stat& link) {
    struct stat status {};
    if (::fstat(folder, &status) != 0)
        return false;
    const bool shared = (status.st_mode & S_ISVTX) != 0 && (status.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == status.st_uid;
}

std::optional<std::string> link_target(int link, int& error) {
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t length = ::readlinkat(link, "", target.data(), target.size());
    if (length < 0) {
        error = errno;
        return std::nullopt;
    }
    if (static_cast<std::size_t>(length) >= target.size()) {
        error = ENAMETOOLONG;
        return std::nullopt;
    }
    return std::string(target.data(), static_cast<std::size_t>(length));
}

WalkedPath refused(const QString& reason, std::string_view where) {
    WalkedPath walked;
    walked.failure = write_failure(reason, shown_path(where));
    return walked;
}

WalkedPath refused(int error, std::string_view where) {
    return refused(write_reason(error), where);
}

// The last name reached in folder (shown as folder_shown); status is its
// own, none where nothing has that name yet.
WalkedPath arrived(FileDescriptor folder, const std::string& name, const std::string& folder_shown,
                   const struct stat* status) {
    WalkedPath walked;
    walked.folder = std::move(folder);
    walked.name = name;
    walked.shown = joined(folder_shown, name);
    walked.folder_shown = folder_shown.empty() ? "." : folder_shown;
    walked.exists = status != nullptr;
    if (status != nullptr)
        walked.status = *status;
    return walked;
}

} // namespace

WalkedPath walk_output_path(std::string_view path, bool streams) {
    if (path.size() >= PATH_MAX)
        return refused(ENAMETOOLONG, path);
    std::deque<std::string> steps = steps_of(path);
    bool folder_wanted = path.ends_with('/') || path.ends_with("/.") || path == ".";
    std::string shown = path.starts_with('/') ? "/" : "";
    FileDescriptor here(::open(shown.empty() ? "." : "/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!here)
        return refused(errno, shown.empty() ? "." : shown);
    for (int links = 0; !steps.empty();) {
        const std::string step = std::move(steps.front());
        steps.pop_front();
        const bool last = steps.empty();
        const std::string at = joined(shown, step);
        if (step == "..") {
            FileDescriptor up(::openat(here.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!up)
                return refused(errno, at);
            here = std::move(up);
            shown = at;
            folder_wanted = folder_wanted || last;
            continue;
        }
        FileDescriptor node(::openat(here.get(), step.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!node) {
            const int error = errno;
            if (error != ENOENT || !last || folder_wanted)
                return refused(error, at);
            return arrived(std::move(here), step, shown, nullptr);
        }
        struct stat status {};
        if (::fstat(node.get(), &status) != 0)
            return refused(errno, at);
        if (S_ISLNK(status.st_mode)) {
            if (!may_follow(here.get(), status))
                return refused(QCoreApplication::translate(
                                   "output", "Ссылка в общем каталоге принадлежит другому "
                                             "пользователю, запись по ней запрещена"),
                               at);
            if (++links > 40)
                return refused(ELOOP, path);
            int error = 0;
            const std::optional<std::string> target = link_target(node.get(), error);
            if (!target)
                return refused(error, at);
            if (const std::optional<int> descriptor = descriptor_named(*target);
                last && descriptor) {
                if (!streams)
                    return refused(
                        QCoreApplication::translate("output", "Ссылка ведёт не в файл, а в %1")
                            .arg(stream_place(*descriptor)),
                        at);
                WalkedPath walked;
                walked.stream = descriptor;
                return walked;
            }
            std::deque<std::string> further = steps_of(*target);
            further.insert(further.end(), steps.begin(), steps.end());
            steps = std::move(further);
            folder_wanted =
                folder_wanted || (last && (target->ends_with('/') || target->ends_with("/.")));
            if (target->starts_with('/')) {
                here = FileDescriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                shown.assign(1, '/');
                if (!here)
                    return refused(errno, shown);
            }
            continue;
        }
        if (S_ISDIR(status.st_mode)) {
            if (last)
                return refused(EISDIR, at);
            here = std::move(node);
            shown = at;
            continue;
        }
        if (!last || folder_wanted)
            return refused(ENOTDIR, at);
        return arrived(std::move(here), step, shown, &status);
    }
    return refused(EISDIR, shown.empty() ? "." : shown);
}

} // namespace stelovir
