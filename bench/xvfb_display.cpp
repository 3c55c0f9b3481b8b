#include "xvfb_display.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace stelovir::bench {

namespace {

// The first line the child writes, waited for at most 20 seconds.
std::string first_line(int fd) {
    std::string line;
    pollfd ready{fd, POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, 20000) > 0 && read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return c == '\n' ? line : std::string();
}

} // namespace

// The shared script that every X test starts its server with holds the
// server while a shell prints the display and waits for its input to end.
XvfbDisplay::XvfbDisplay() {
    int to_child[2];
    int from_child[2];
    if (pipe2(to_child, O_CLOEXEC) != 0)
        return;
    if (pipe2(from_child, O_CLOEXEC) != 0) {
        close(to_child[0]);
        close(to_child[1]);
        return;
    }
    std::vector<std::string> args{"bash", STELOVIR_WITH_X_SERVER, "sh", "-c",
                                  "echo \"$DISPLAY\"; while read -r _; do :; done"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_child[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, from_child[1], STDOUT_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "bash", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(to_child[0]);
    close(from_child[1]);
    if (spawned != 0) {
        close(to_child[1]);
        close(from_child[0]);
        return;
    }
    pid_ = pid;
    input_ = to_child[1];
    const std::string display = first_line(from_child[0]);
    close(from_child[0]);
    if (display.size() > 1 && display[0] == ':')
        name_ = display;
}

XvfbDisplay::~XvfbDisplay() {
    if (pid_ <= 0)
        return;
    close(input_);
    if (name_.empty())
        kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}

} // namespace stelovir::bench
