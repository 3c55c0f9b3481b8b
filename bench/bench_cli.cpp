// Whole commands as processes: render of a bitmap against the floor of any
// Qt program that draws text (text_floor), run alternately so that both see
// the same machine, and table of 100,000 rows. Prints the medians and the
// ratios the command line is held to; ends non-zero when one is missed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The wall-clock time of one run of the program, in milliseconds; negative
// when it could not be started or failed.
double run_ms(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    waitpid(child, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("stelovir_bench_cli." + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string floor_file = (folder / "floor.bmp").string();
    const std::string render_file = (folder / "render.bmp").string();
    const std::string table_file = (folder / "table.csv").string();
    const std::vector<std::string> floor{STELOVIR_TEXT_FLOOR, floor_file};
    const std::vector<std::string> render{STELOVIR_BINARY, "render", "-o", render_file};
    // 100 heights x 100 angles x 10 speeds.
    const std::vector<std::string> table{
        STELOVIR_BINARY, "table",   "--height",   "100:2575:25", "--angle",
        "1:50.5:0.5",    "--speed", "100:550:50", "-o",          table_file};

    constexpr int warm_up = 3;
    constexpr int runs = 21;
    std::vector<double> floor_ms;
    std::vector<double> render_ms;
    std::vector<double> table_ms;
    bool failed = false;
    for (int i = 0; i < warm_up + runs; ++i) {
        // Alternated, and which goes first alternates too.
        const bool render_first = i % 2 == 0;
        const double a = run_ms(render_first ? render : floor);
        const double b = run_ms(render_first ? floor : render);
        const double r = render_first ? a : b;
        const double f = render_first ? b : a;
        const double t = i % 3 == 0 ? run_ms(table) : 0;
        failed = failed || r < 0 || f < 0 || t < 0;
        if (i < warm_up)
            continue;
        render_ms.push_back(r);
        floor_ms.push_back(f);
        if (i % 3 == 0)
            table_ms.push_back(t);
    }
    std::filesystem::remove_all(folder);
    if (failed) {
        std::printf("A command failed; nothing is measured.\n");
        return 1;
    }

    const double render_median = median(render_ms);
    const double floor_median = median(floor_ms);
    const double table_median = median(table_ms);
    std::printf("Whole processes, medians of %d runs (%zu for table):\n", runs, table_ms.size());
    std::printf("  %-52s %9.2f ms\n", "text floor: QGuiApplication, one line of text, BMP",
                floor_median);
    std::printf("  %-52s %9.2f ms\n", "stelovir render -o sight.bmp", render_median);
    std::printf("  %-52s %9.2f ms\n", "stelovir table, 100 000 rows, CSV", table_median);

    bool met = true;
    const auto line = [&met](const char* what, double value, const char* unit, const char* limit,
                             bool ok) {
        met = met && ok;
        std::printf("  %-42s %9.2f %-2s  %-10s %s\n", what, value, unit, limit,
                    ok ? "ok" : "MISSED");
    };
    std::printf("\nWhat the command line is held to, from these medians:\n");
    std::printf("  %-42s %12s  %-10s %s\n", "measure", "value", "limit", "verdict");
    const double ratio = render_median / floor_median;
    line("render of a bitmap / text floor", ratio, "x", "<= 1.2 x", ratio <= 1.2);
    line("table of 100 000 rows", table_median, "ms", "< 500 ms", table_median < 500);
    return met ? 0 : 1;
}
