/*
 * Runs a program as a child and measures it from outside. The arguments and the altered
 * environment are first built as strings, then as the pointer lists that posix_spawn takes. The
 * child's output is read from a pipe to its end before the child is waited for; in the other
 * order, a child that fills the pipe would block and never exit.
 */
#include "child_process.h"

#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace stelovir::bench {

namespace {

std::vector<std::string> changed_environment(const EnvironmentChanges& changes) {
    std::vector<std::string> entries;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        // An inherited entry is dropped when its name is among the changes, whether to be set or
        // removed. The loop further down adds back only those with a value, so no name is
        // inherited and set at once.
        bool replaced = false;
        for (const auto& [key, value] : changes)
            replaced = replaced || key == name;
        if (!replaced)
            entries.push_back(entry);
    }
    for (const auto& [key, value] : changes)
        if (value)
            entries.push_back(key + "=" + *value);
    return entries;
}

// The pointers stay good only while the strings are neither changed nor moved, so both lists must
// outlive the spawn.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

std::optional<ChildRun> run_child(const std::string& program, const std::vector<std::string>& args,
                                  const EnvironmentChanges& changes) {
    std::vector<std::string> argv_strings{program};
    argv_strings.insert(argv_strings.end(), args.begin(), args.end());
    std::vector<std::string> env_strings = changed_environment(changes);
    const std::vector<char*> argv = pointers(argv_strings);
    const std::vector<char*> envp = pointers(env_strings);

    int out[2];
    // Close-on-exec keeps the pipe's own ends out of the child; the copy that dup2 makes on stdout
    // does not carry the flag and stays open.
    if (pipe2(out, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            run.output.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    // A signal can interrupt the wait, which is then repeated so that the child is reaped and its
    // usage filled in.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.wall = std::chrono::steady_clock::now() - start;
    run.peak_rss_mib = static_cast<double>(usage.ru_maxrss) / 1024;
    run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace stelovir::bench
