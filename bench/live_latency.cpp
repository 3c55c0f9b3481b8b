// The live command as a user meets it, held to two CPUs beside two busy
// loops on them: `stelovir live flightgear:0 --format csv` fed FlightGear
// lines over UDP on the loopback.
//   1. 60 Hz for ten seconds: the time from a datagram's send to its line of
//      output read back (each line matched by its simulator time), every
//      datagram answered, the lag not growing; goal: 99th percentile within
//      16 ms, one frame of a display.
//   2. 60 Hz of bursts of ten datagrams at once, as from a reader fallen
//      behind: the newest of each burst answered within a frame, and never
//      an older line after it (no backlog).
// Exits non-zero when a goal is missed.
//   stelovir_bench_live [SECONDS]
#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Holds this process, and so the command it starts, to the first two CPUs
// it may use; names them.
std::string pin_to_two_cpus() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    cpu_set_t pair;
    CPU_ZERO(&pair);
    std::string names;
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &pair);
            names += (taken++ ? "," : "") + std::to_string(cpu);
        }
    sched_setaffinity(0, sizeof pair, &pair);
    return names;
}

struct Command {
    pid_t pid = -1;
    int out = -1;
    unsigned port = 0;
    std::string pending;
};

Command start(const char* program) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        std::exit(2);
    Command command;
    command.pid = fork();
    if (command.pid == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        execl(program, program, "live", "flightgear:0", "--format", "csv", nullptr);
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    command.out = out[0];
    // The first line on standard error names the port.
    std::string said;
    char c = 0;
    while (said.find('\n') == std::string::npos && read(err[0], &c, 1) == 1)
        said += c;
    command.port = static_cast<unsigned>(std::atoi(said.substr(said.rfind(':') + 1).c_str()));
    // The rest of its standard error, drained lest it fill.
    std::thread([fd = err[0]] {
        char buffer[4096];
        while (read(fd, buffer, sizeof buffer) > 0) {
        }
        close(fd);
    }).detach();
    return command;
}

// The lines read within a timeout, each with the time it was read.
std::vector<std::pair<std::string, Clock::time_point>> read_lines(Command& command,
                                                                  int timeout_ms) {
    std::vector<std::pair<std::string, Clock::time_point>> lines;
    pollfd waiting{.fd = command.out, .events = POLLIN, .revents = 0};
    if (::poll(&waiting, 1, timeout_ms) <= 0)
        return lines;
    char buffer[65536];
    const ssize_t got = read(command.out, buffer, sizeof buffer);
    const Clock::time_point now = Clock::now();
    if (got <= 0)
        return lines;
    command.pending.append(buffer, static_cast<std::size_t>(got));
    for (std::size_t end; (end = command.pending.find('\n')) != std::string::npos;) {
        lines.emplace_back(command.pending.substr(0, end), now);
        command.pending.erase(0, end + 1);
    }
    return lines;
}

// A line of a dive at 45 degrees and 450 km/h at simulator time t.
std::string dive_line(double t) {
    const double along = 125 * t;
    const double down_ft = along * std::sqrt(0.5) / 0.3048;
    const double north_deg = along * std::sqrt(0.5) / 6.3613e6 * 180 / M_PI;
    char line[256];
    std::snprintf(line, sizeof line,
                  "stelovir-1,%.4f,%.3f,%.3f,%.8f,-22.60000000,290.0000,0.0000,290.0000,-290.0000,"
                  "171.8,0.0000,0\n",
                  t, 6561.68 - down_ft, 6725.72 - down_ft, 63.98 + north_deg);
    return line;
}

double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()))];
}

double time_of(const std::string& line) {
    return std::atof(line.c_str());
}

} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    const std::string cpus = pin_to_two_cpus();
    std::atomic<bool> busy{true};
    std::vector<std::thread> loops;
    for (int i = 0; i < 2; ++i)
        loops.emplace_back([&busy] {
            volatile unsigned long spin = 0;
            while (busy.load(std::memory_order_relaxed))
                spin = spin + 1;
        });
    Command command = start(STELOVIR_PROGRAM);
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(command.port));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    const auto send = [&](const std::string& line) {
        sendto(s, line.data(), line.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    };
    read_lines(command, 5000); // the CSV header
    const auto period = std::chrono::microseconds(16667);
    int status = 0;

    // 1. Steady 60 Hz.
    std::map<double, Clock::time_point> sent;
    std::vector<double> latencies_ms, first_second, last_second;
    int answered = 0;
    const int count = static_cast<int>(seconds * 60);
    Clock::time_point next = Clock::now();
    for (int i = 0; i < count; ++i) {
        const double t = 0.1 + i / 60.0;
        const std::string line = dive_line(t);
        sent[std::atof(line.c_str() + 11)] = Clock::now();
        send(line);
        next += period;
        while (Clock::now() < next)
            for (const auto& [text, at] : read_lines(
                     command,
                     std::max<int>(0, int(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              next - Clock::now())
                                              .count()))))
                if (const auto found = sent.find(time_of(text)); found != sent.end()) {
                    const double ms =
                        std::chrono::duration<double, std::milli>(at - found->second).count();
                    latencies_ms.push_back(ms);
                    (answered < 60 ? first_second : last_second).push_back(ms);
                    if (last_second.size() > 60)
                        last_second.erase(last_second.begin());
                    ++answered;
                }
    }
    for (const auto& [text, at] : read_lines(command, 200))
        if (const auto found = sent.find(time_of(text)); found != sent.end()) {
            latencies_ms.push_back(
                std::chrono::duration<double, std::milli>(at - found->second).count());
            ++answered;
        }
    const double p99 = percentile(latencies_ms, 0.99);
    std::printf("\nstelovir live on two busy CPUs (%s), FlightGear lines at 60 Hz for %.0f s:\n",
                cpus.c_str(), seconds);
    std::printf("  send to line read: median %.3f ms, 99th percentile %.3f ms, most %.3f ms\n",
                percentile(latencies_ms, 0.5), p99,
                latencies_ms.empty() ? NAN
                                     : *std::max_element(latencies_ms.begin(), latencies_ms.end()));
    std::printf("  answered %d of %d; median of the first second %.3f ms, of the last %.3f ms\n",
                answered, count, percentile(first_second, 0.5), percentile(last_second, 0.5));
    const bool steady_ok = p99 <= 16.0 && answered == count &&
                           percentile(last_second, 0.5) <= percentile(first_second, 0.5) + 2;
    std::printf("  goal: 99th percentile within 16 ms, every line answered, no growing lag: %s\n",
                steady_ok ? "met" : "MISSED");
    status |= steady_ok ? 0 : 1;

    // 2. Bursts of ten at 60 Hz.
    std::vector<double> newest_ms;
    int lines_out = 0, late = 0;
    double newest_answered = 0;
    const int bursts = static_cast<int>(seconds * 60);
    next = Clock::now();
    for (int b = 0; b < bursts; ++b) {
        double newest = 0;
        for (int k = 0; k < 10; ++k) {
            // The dive goes on from where the steady part left it.
            newest = 0.2 + count / 60.0 + (b * 10 + k) / 600.0;
            send(dive_line(newest));
        }
        newest = time_of(dive_line(newest).substr(11)); // as the line writes it
        const Clock::time_point burst_sent = Clock::now();
        bool got_newest = false;
        next += period;
        while (Clock::now() < next || !got_newest) {
            const int wait = std::max<int>(
                1, int(std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now())
                           .count()));
            const auto lines = read_lines(command, got_newest ? wait : 100);
            if (lines.empty() && !got_newest && Clock::now() > burst_sent + std::chrono::seconds(1))
                break;
            for (const auto& [text, at] : lines) {
                ++lines_out;
                const double t = time_of(text);
                if (t < newest_answered)
                    ++late;
                newest_answered = std::max(newest_answered, t);
                if (std::abs(t - newest) < 1e-9) {
                    got_newest = true;
                    newest_ms.push_back(
                        std::chrono::duration<double, std::milli>(at - burst_sent).count());
                }
            }
        }
    }
    const double burst_p99 = percentile(newest_ms, 0.99);
    std::printf("  bursts of ten at 60 Hz: %d lines for %d datagrams, the newest of each within "
                "%.3f ms (99th percentile), %d older lines after a newer one\n",
                lines_out, bursts * 10, burst_p99, late);
    const bool bursts_ok = int(newest_ms.size()) == bursts && burst_p99 <= 16.0 && late == 0;
    std::printf("  goal: each burst's newest within 16 ms, nothing older after it: %s\n",
                bursts_ok ? "met" : "MISSED");
    status |= bursts_ok ? 0 : 1;

    kill(command.pid, SIGTERM);
    waitpid(command.pid, nullptr, 0);
    busy = false;
    for (std::thread& loop : loops)
        loop.join();
    return status;
}
