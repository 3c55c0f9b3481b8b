// Whole commands as processes: render of a bitmap against the floor of any
// Qt program that draws text (text_floor), run alternately so that both see
// the same machine, table of 100,000 rows, tables of a million rows in every
// format, read from a pipe as they come (peak memory, the first row's delay
// and the whole time), and solve --batch of a file and of rows piped in one
// by one. Prints the medians and the limits the command line is held to;
// ends non-zero when one is missed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The wall-clock time of one run of the program, its standard output going
// to out_file, in milliseconds; negative when it could not be started or
// failed.
double run_ms(const std::vector<std::string>& command, const std::string& out_file) {
    // The pointers reach into the strings of command, which the caller keeps alive for the whole
    // call. The cast is there because the argv of posix_spawn is not const.
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    // The null pointer ends the list; without it the spawn would read past the last word.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_file.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The clock starts once the file actions are ready and before the spawn, so creating and
    // loading the process counts as part of the run.
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, so anything but 0 means that there is no child
    // to wait for.
    if (spawned != 0)
        return -1;
    int status = 0;
    waitpid(child, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    // A run ended by a signal or with a non-zero status gives -1, so that a quick failure is not
    // taken for a fast run.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// One table written to standard output into a pipe, read as it comes; its
// standard error goes to err_file.
struct StreamedRun {
    // Negative means not measured. A failed run returns all three at -1, which main detects by
    // total_ms; a child that succeeds without printing leaves only this one at -1.
    double first_byte_ms = -1;
    double total_ms = -1;
    double peak_rss_mib = -1;
};

StreamedRun run_streamed(const std::vector<std::string>& command, const std::string& err_file) {
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_file.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own write end before reading: while it is open the pipe still
    // has a writer, and read would wait for ever instead of returning 0 at the end of the output.
    close(pipe_ends[1]);
    if (spawned != 0) {
        close(pipe_ends[0]);
        return {};
    }
    StreamedRun result;
    // The 64 KiB buffer is overwritten by each read, as only the arrival of the data matters.
    // Reading on keeps the child from blocking on a full pipe.
    std::vector<char> buffer(1 << 16);
    for (ssize_t n; (n = read(pipe_ends[0], buffer.data(), buffer.size())) != 0;) {
        if (n < 0)
            break;
        // Set by the first read that brings data and left alone by later ones.
        if (result.first_byte_ms < 0)
            result.first_byte_ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
    }
    close(pipe_ends[0]);
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child. The sum for all children would report the largest
    // peak of any run so far.
    wait4(child, &status, 0, &usage);
    result.total_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    // Linux gives ru_maxrss in KiB, so 40960 becomes 40 MiB.
    result.peak_rss_mib = static_cast<double>(usage.ru_maxrss) / 1024;
    return result;
}

// Rows written one at a time into solve --batch - through a pipe, each
// after a pause, as a live feed writes them: how long after its line each
// row's answer comes out of the pipe, the largest of them, in milliseconds;
// negative when the command failed.
double live_batch_ms(const std::string& program, const std::string& err_file) {
    int input[2];
    int output[2];
    if (pipe(input) != 0)
        return -1;
    if (pipe(output) != 0) {
        close(input[0]);
        close(input[1]);
        return -1;
    }
    std::vector<std::string> command{program, "solve", "--batch", "-", "--format", "csv"};
    std::vector<char*> argv;
    for (std::string& word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_file.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    double slowest = spawned == 0 ? 0 : -1;
    std::string out;
    const char* rows[] = {"height,angle\n800,45\n", "900,50\n", "1000,55\n"};
    for (int row = 0; row < 3 && slowest >= 0; ++row) {
        // The answer to line row + 2 begins "row + 2,nominal,".
        const std::string answer = "\n" + std::to_string(row + 2) + ",nominal,";
        const auto written = std::chrono::steady_clock::now();
        if (write(input[1], rows[row], std::strlen(rows[row])) < 0)
            slowest = -1;
        char buffer[4096];
        bool late = false;
        while (slowest >= 0 && !late && out.find(answer) == std::string::npos) {
            // An answer kept back until the input ends never comes: a second
            // is as good as never.
            pollfd ready{output[0], POLLIN, 0};
            late = poll(&ready, 1, 1000) == 0;
            const ssize_t got = late ? 0 : read(output[0], buffer, sizeof buffer);
            if (!late && got <= 0)
                slowest = -1;
            else if (!late)
                out.append(buffer, static_cast<std::size_t>(got));
        }
        if (slowest >= 0)
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                            std::chrono::steady_clock::now() - written)
                                            .count());
        // A feed that takes its time over the next line.
        usleep(200 * 1000);
    }
    close(input[1]);
    char rest[4096];
    while (read(output[0], rest, sizeof rest) > 0) {
    }
    close(output[0]);
    int status = 0;
    if (spawned == 0)
        waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return slowest;
}

// Takes a copy, so that sorting leaves the caller's order alone. Needs at least one value: 1, 3, 5
// gives 3, and 1, 2, 3, 4 gives (2 + 3) / 2 = 2.5.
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
    // The scratch folder goes with the benchmark, however it ends.
    const struct RemovedAtEnd {
        const std::filesystem::path& folder;
        ~RemovedAtEnd() { std::filesystem::remove_all(folder); }
    } removed_at_end{folder};
    const std::string floor_file = (folder / "floor.bmp").string();
    const std::string render_file = (folder / "render.bmp").string();
    const std::string table_file = (folder / "table.csv").string();
    // What the children print, kept in the scratch folder.
    const std::string printed_file = (folder / "printed.txt").string();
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
        const double a = run_ms(render_first ? render : floor, printed_file);
        const double b = run_ms(render_first ? floor : render, printed_file);
        const double r = render_first ? a : b;
        const double f = render_first ? b : a;
        const double t = i % 3 == 0 ? run_ms(table, printed_file) : 0;
        failed = failed || r < 0 || f < 0 || t < 0;
        if (i < warm_up)
            continue;
        render_ms.push_back(r);
        floor_ms.push_back(f);
        if (i % 3 == 0)
            table_ms.push_back(t);
    }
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

    // A million rows: 1000 heights x 100 angles x 10 speeds.
    const std::vector<std::string> million{STELOVIR_BINARY, "table",    "--height", "100:2997:2.9",
                                           "--angle",       "1:90:0.9", "--speed",  "100:550:50"};
    struct Format {
        const char* name;
        std::vector<std::string> options;
        double total_limit_ms; // the whole table as it took when built whole in memory
    };
    const std::vector<Format> formats{
        {"csv", {"--format", "csv"}, 1160},
        {"json", {"--format", "json"}, 1160 * 387.0 / 184},
        {"json with the band", {"--format", "json", "--errors", "5,5,5"}, 1160 * 549.0 / 184},
        {"md", {"--format", "md"}, 1160}};
    constexpr int table_runs = 5;
    std::printf("\nTables of a million rows on standard output, medians of %d runs:\n", table_runs);
    std::printf("  %-20s %12s %12s %12s\n", "format", "first row", "whole", "peak memory");
    for (const Format& format : formats) {
        std::vector<std::string> command = million;
        command.insert(command.end(), format.options.begin(), format.options.end());
        std::vector<double> first;
        std::vector<double> total;
        std::vector<double> memory;
        for (int i = 0; i < table_runs; ++i) {
            const StreamedRun run = run_streamed(command, printed_file);
            if (run.total_ms < 0) {
                std::printf("  %s: the command failed\n", format.name);
                return 1;
            }
            first.push_back(run.first_byte_ms);
            total.push_back(run.total_ms);
            memory.push_back(run.peak_rss_mib);
        }
        std::printf("  %-20s %9.1f ms %9.1f ms %8.1f MiB\n", format.name, median(first),
                    median(total), median(memory));
        const std::string what = std::string("table of 10^6 rows, ") + format.name;
        line((what + ": first row").c_str(), median(first), "ms", "<= 50 ms", median(first) <= 50);
        line((what + ": whole").c_str(), median(total), "ms", "no slower",
             median(total) <= format.total_limit_ms);
        line((what + ": memory").c_str(), median(memory), "Mi", "<= 40 MiB", median(memory) <= 40);
    }

    // Batch solving: 10 000 rows of a CSV file, each answered.
    const std::string batch_file = (folder / "batch.csv").string();
    if (std::FILE* rows = std::fopen(batch_file.c_str(), "w")) {
        std::fputs("height,angle,speed,errors\n", rows);
        for (int i = 0; i < 10000; ++i)
            std::fprintf(rows, "%d,%d,%d,\"10,1,10\"\n", 100 + i % 2900, 1 + i % 90, 100 + i % 600);
        std::fclose(rows);
    }
    std::vector<double> batch_ms;
    for (int i = 0; i < table_runs; ++i)
        batch_ms.push_back(
            run_streamed({STELOVIR_BINARY, "solve", "--batch", batch_file, "--format", "csv"},
                         printed_file)
                .total_ms);
    const double batch_median = median(batch_ms);
    line("solve --batch of 10 000 rows", batch_median, "ms", "< 500 ms",
         batch_median >= 0 && batch_median < 500);

    // A million rows from a regular file, as CSV: the throughput the batch
    // reader keeps (2.1 s before it read CSV whole and flushed rows from a
    // pipe at once).
    const std::string million_file = (folder / "million.csv").string();
    if (std::FILE* rows = std::fopen(million_file.c_str(), "w")) {
        std::fputs("height,angle,speed\n", rows);
        for (int i = 0; i < 1000000; ++i)
            std::fprintf(rows, "%d,%d,%d\n", 100 + (i * 7) % 2901, 1 + (i * 13) % 90,
                         100 + (i * 17) % 601);
        std::fclose(rows);
    }
    std::vector<double> million_ms;
    for (int i = 0; i < 3; ++i)
        million_ms.push_back(run_ms({STELOVIR_BINARY, "solve", "--batch", million_file, "--format",
                                     "csv", "-o", (folder / "million_out.csv").string()},
                                    printed_file));
    const double million_median = median(million_ms);
    line("solve --batch of 10^6 rows from a file", million_median, "ms", "<= 2500 ms",
         million_median >= 0 && million_median <= 2500);
    // Rows from a pipe, each answered as its line comes.
    std::vector<double> live_ms;
    for (int i = 0; i < table_runs; ++i)
        live_ms.push_back(live_batch_ms(STELOVIR_BINARY, printed_file));
    const double live_median = median(live_ms);
    const double live_slowest = *std::ranges::max_element(live_ms);
    line("solve --batch -: a row's answer after its line", live_slowest, "ms", "<= 100 ms",
         live_slowest >= 0 && live_slowest <= 100);
    std::printf("  (median of the slowest row of each run: %.2f ms)\n", live_median);
    return met ? 0 : 1;
}
