#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace stelovir::bench {

// What one run of a program cost, measured from outside.
struct ChildRun {
    std::chrono::duration<double, std::micro> wall{}; // launch to exit
    double peak_rss_mib = 0;                          // the child's maximum resident set
    int exit_status = -1;                             // -1 when it did not exit normally
    std::string output;                               // what it wrote to stdout
};

// Environment changes for a child: a variable set, or removed when the value is empty.
using EnvironmentChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Runs program with the arguments and the environment changes, its stderr
// discarded, and waits for it. Returns nothing when it cannot be started.
std::optional<ChildRun> run_child(const std::string& program, const std::vector<std::string>& args,
                                  const EnvironmentChanges& changes);

} // namespace stelovir::bench
