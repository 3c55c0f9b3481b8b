#include "user_measures.h"

#include "child_process.h"
#include "xvfb_display.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sched.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace stelovir::bench {

namespace {

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The environment both programs start in: the probe that ends them after
// their first paint, and the display. Without a session bus each Qt program
// would try to start one (dbus-launch) as it opens its window; an address
// that cannot answer spares both that, as a desktop's running bus would.
EnvironmentChanges start_up_environment(const XvfbDisplay& display) {
    EnvironmentChanges changes{{"LD_PRELOAD", STELOVIR_FIRST_PAINT_PROBE}};
    if (display.ready()) {
        changes.push_back({"DISPLAY", display.name()});
        changes.push_back({"QT_QPA_PLATFORM", "xcb"});
    } else {
        changes.push_back({"QT_QPA_PLATFORM", "offscreen"});
    }
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        changes.push_back({"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/stelovir-bench"});
    return changes;
}

struct Sample {
    std::vector<double> wall_ms;
    std::vector<double> rss_mib;
};

bool record(Sample& sample, const char* program, const EnvironmentChanges& environment,
            const std::vector<std::string>& args = {}) {
    const auto run = run_child(program, args, environment);
    if (!run || run->exit_status != 0)
        return false;
    // The probe's own report: the system's peak for a child counts the
    // benchmark's pages too.
    const std::string key = "first-paint-probe peak-rss-kib ";
    const std::size_t at = run->output.find(key);
    if (at == std::string::npos)
        return false;
    sample.wall_ms.push_back(run->wall.count() / 1000);
    sample.rss_mib.push_back(std::stod(run->output.substr(at + key.size())) / 1024);
    return true;
}

// Keeps this process, and every process it starts from now on, on the first
// two CPUs it may use, as on a small machine. Names them, "a,b".
using CpuPair = std::string;
CpuPair pin_to_two_cpus() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return "unpinned";
    cpu_set_t pair;
    CPU_ZERO(&pair);
    std::string names;
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu) {
        if (!CPU_ISSET(cpu, &allowed))
            continue;
        CPU_SET(cpu, &pair);
        names += (taken++ ? "," : "") + std::to_string(cpu);
    }
    if (sched_setaffinity(0, sizeof pair, &pair) != 0)
        return "unpinned";
    return names;
}

struct Verdicts {
    bool met = true;
    void line(const char* what, double value, const char* unit, const char* goal, bool ok,
              const char* note = "") {
        met = met && ok;
        std::printf("  %s: %.2f%s  (goal %s)  %s%s\n", what, value, unit, goal,
                    ok ? "ok" : "MISSED", note);
    }
};

} // namespace

bool measure_what_users_feel() {
    const CpuPair cpus = pin_to_two_cpus();
    const XvfbDisplay display;
    const EnvironmentChanges environment = start_up_environment(display);
    std::printf("\nWhat a user meets, %s, on CPUs %s:\n",
                display.ready() ? ("on a private X server (Xvfb " + display.name() + ")").c_str()
                                : "on the offscreen platform (no Xvfb)",
                cpus.c_str());

    // The program against the same window built the plain Qt way, alternated,
    // each order as often, after a run of each that fills the caches. With
    // them the plain window with each piece of the program's start-up in turn,
    // to tell what it buys, and, for reference, an empty window and one with
    // a single titled frame.
    constexpr int runs = 21;
    Sample plain;
    Sample program;
    Sample empty;
    Sample one_frame;
    Sample pictures_when_drawn;
    Sample icon_after_paint;
    Sample both;
    const auto run_each = [&](bool program_first) {
        const auto run_plain = [&] { return record(plain, STELOVIR_PLAIN_WINDOW, environment); };
        const auto run_program = [&] { return record(program, STELOVIR_PROGRAM, environment); };
        return (program_first ? run_program() && run_plain() : run_plain() && run_program()) &&
               record(pictures_when_drawn, STELOVIR_PLAIN_WINDOW, environment,
                      {"--pictures-when-drawn"}) &&
               record(icon_after_paint, STELOVIR_PLAIN_WINDOW, environment,
                      {"--icon-after-first-paint"}) &&
               record(both, STELOVIR_PLAIN_WINDOW, environment,
                      {"--pictures-when-drawn", "--icon-after-first-paint"}) &&
               record(empty, STELOVIR_EMPTY_WINDOW, environment) &&
               record(one_frame, STELOVIR_EMPTY_WINDOW, environment, {"--one-frame"});
    };
    bool ran = run_each(false);
    plain = {};
    program = {};
    empty = {};
    one_frame = {};
    pictures_when_drawn = {};
    icon_after_paint = {};
    both = {};
    for (int i = 0; ran && i < runs; ++i)
        ran = run_each(i % 2 == 0);
    Verdicts verdicts;
    if (!ran) {
        std::printf("  the program or a window it is compared with did not start and end as "
                    "expected\n");
        return false;
    }
    const double plain_ms = median(plain.wall_ms);
    const double program_ms = median(program.wall_ms);
    const double plain_rss = median(plain.rss_mib);
    const double program_rss = median(program.rss_mib);
    std::printf("  to the first painted window: %.1f ms against %.1f ms for the plain window; "
                "peak RSS %.1f MiB against %.1f MiB (medians of %d runs each)\n",
                program_ms, plain_ms, program_rss, plain_rss, runs);
    verdicts.line("start-up / plain window", program_ms / plain_ms, "×", "≤ 0.90×",
                  program_ms / plain_ms <= 0.90);
    verdicts.line("peak RSS / plain window", program_rss / plain_rss, "×", "≤ 1.00×",
                  program_rss / plain_rss <= 1.00);
    for (const auto& [what, sample] :
         {std::pair{"pictures read as first drawn", &pictures_when_drawn},
          std::pair{"the icon given after the first paint", &icon_after_paint},
          std::pair{"both", &both}})
        std::printf("  the plain window with %s: %.1f ms sooner, %.2f MiB less peak RSS\n", what,
                    plain_ms - median(sample->wall_ms), plain_rss - median(sample->rss_mib));
    const double empty_ms = median(empty.wall_ms);
    const double empty_rss = median(empty.rss_mib);
    std::printf("  for reference, against an empty window: the program %.2f× start-up, %.2f× "
                "peak RSS; one titled frame %.2f×, %.2f×\n",
                program_ms / empty_ms, program_rss / empty_rss,
                median(one_frame.wall_ms) / empty_ms, median(one_frame.rss_mib) / empty_rss);

    if (display.ready()) {
        const auto run = run_child(STELOVIR_WINDOW_STEP, {},
                                   {{"DISPLAY", display.name()}, {"QT_QPA_PLATFORM", "xcb"}});
        double step = 0;
        double repaint = 0;
        double picture = 0;
        std::string word;
        std::istringstream words(run ? run->output : std::string());
        words >> word >> step >> word >> repaint >> word >> picture;
        if (!run || run->exit_status != 0 || step <= 0) {
            std::printf("  the real-window step could not be measured\n");
            return false;
        }
        verdicts.line("real-window step", step, " µs", "≤ 1000 µs", step <= 1000);
        std::printf("    of which the repaint to the end of its flush %.1f µs, the sight "
                    "picture's paint %.1f µs\n",
                    repaint, picture);
    } else {
        std::printf("  real-window step: not measured, Xvfb is not installed\n");
    }
    return verdicts.met;
}

} // namespace stelovir::bench
