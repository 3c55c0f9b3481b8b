// The live sight as a user meets it, held to two CPUs beside two busy loops
// on them: `stelovir live flightgear:0 --format csv`, then the window in
// live mode on a private X server (Xvfb, on the same two CPUs), each fed
// FlightGear lines over UDP on the loopback.
//   1. 60 Hz for ten seconds: the time from a datagram's send to its line of
//      output read back (each line matched by its simulator time), every
//      datagram answered, the lag not growing; goal: 99th percentile within
//      16 ms, one frame of a display.
//   2. 60 Hz of bursts of ten datagrams at once, as from a reader fallen
//      behind: the newest of each burst answered within a frame, and never
//      an older line after it (no backlog).
//   3. The window, the same 60 Hz: the time from a datagram's send to the end
//      of the flush of the repaint that brings its picture to the screen (as
//      the window-step benchmark times a step), the picture drawn for every
//      line once the source is checked; goal: 99th percentile within 16 ms.
//   4. The window, the same bursts: the newest of each on the screen within
//      a frame, never an older picture after a newer one.
// Exits non-zero when a goal is missed.
//   stelovir_bench_live [SECONDS]
#include "xvfb_display.h"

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
#include <optional>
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

// A child process with its standard streams on pipes.
struct Child {
    pid_t pid = -1;
    int in = -1;  // its standard input, written here
    int out = -1; // its standard output, read here
    int err = -1; // its standard error, read here
};

Child spawn(const char* program, const std::vector<const char*>& arguments,
            const std::vector<std::pair<const char*, const char*>>& environment = {}) {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0)
        std::exit(2);
    Child child;
    child.pid = fork();
    if (child.pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            close(fd);
        for (const auto& [name, value] : environment)
            setenv(name, value, 1);
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const char* argument : arguments)
            argv.push_back(const_cast<char*>(argument));
        argv.push_back(nullptr);
        execv(program, argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    child.in = in[1];
    child.out = out[0];
    child.err = err[0];
    return child;
}

// The first line a child writes to a stream, within 20 seconds.
std::string first_line(int fd) {
    std::string said;
    char c = 0;
    pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
    while (said.find('\n') == std::string::npos && ::poll(&ready, 1, 20000) > 0 &&
           read(fd, &c, 1) == 1)
        said += c;
    return said;
}

// The rest of a stream, drained lest it fill.
void drain(int fd) {
    std::thread([fd] {
        char buffer[4096];
        while (read(fd, buffer, sizeof buffer) > 0) {
        }
        close(fd);
    }).detach();
}

struct Command {
    pid_t pid = -1;
    int out = -1;
    unsigned port = 0;
    std::string pending;
};

Command start(const char* program) {
    const Child child = spawn(program, {"live", "flightgear:0", "--format", "csv"});
    close(child.in);
    Command command{.pid = child.pid, .out = child.out, .port = 0, .pending = {}};
    // The first line on standard error names the port.
    const std::string said = first_line(child.err);
    command.port = static_cast<unsigned>(std::atoi(said.substr(said.rfind(':') + 1).c_str()));
    drain(child.err);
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

// A sender of FlightGear lines to a port on the loopback.
class Sender {
public:
    explicit Sender(unsigned port)
        : socket_(socket(AF_INET, SOCK_DGRAM, 0)) {
        to_.sin_family = AF_INET;
        to_.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &to_.sin_addr);
    }
    ~Sender() { close(socket_); }
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;

    void send(const std::string& line) const {
        sendto(socket_, line.data(), line.size(), 0, reinterpret_cast<const sockaddr*>(&to_),
               sizeof to_);
    }

private:
    int socket_;
    sockaddr_in to_{};
};

// The height above ground in metres a line says, as the reader reads it.
double height_of(const std::string& line) {
    std::size_t field = 0;
    for (int comma = 0; comma < 2; ++comma)
        field = line.find(',', field) + 1;
    return std::atof(line.c_str() + field) * 0.3048;
}

// The window probe (live_window.cpp) on the display, and the port it listens on.
struct WindowProbe {
    Child child;
    unsigned port = 0;
};

WindowProbe start_window(const std::string& display) {
    WindowProbe probe{.child = spawn(STELOVIR_LIVE_WINDOW, {},
                                     {{"DISPLAY", display.c_str()}, {"QT_QPA_PLATFORM", "xcb"}}),
                      .port = 0};
    drain(probe.child.err);
    const std::string said = first_line(probe.child.out);
    if (said.starts_with("port "))
        probe.port = static_cast<unsigned>(std::atoi(said.c_str() + 5));
    return probe;
}

// Ends the probe and reads what it showed: each new picture's height and
// when its flush ended.
std::vector<std::pair<double, Clock::time_point>> finish_window(WindowProbe& probe) {
    close(probe.child.in);
    std::string text;
    char buffer[65536];
    for (ssize_t got; (got = read(probe.child.out, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(probe.child.out);
    waitpid(probe.child.pid, nullptr, 0);
    std::vector<std::pair<double, Clock::time_point>> shown;
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        double height = 0;
        long long ns = 0;
        if (std::sscanf(text.c_str() + at, "%lf %lld", &height, &ns) == 2)
            shown.emplace_back(height, Clock::time_point(std::chrono::nanoseconds(ns)));
    }
    return shown;
}

// The line sent whose height is nearest, within a millimetre.
template <typename Map> auto nearest_sent(const Map& sent, double height) {
    auto found = sent.lower_bound(height - 0.001);
    return found != sent.end() && found->first <= height + 0.001 ? found : sent.end();
}

// Parts 3 and 4: the window. Returns false when a goal is missed.
bool measure_window(double seconds, const std::string& cpus) {
    const stelovir::bench::XvfbDisplay display;
    if (!display.ready()) {
        std::printf("\nthe live window: not measured, Xvfb is not installed\n");
        return true;
    }
    WindowProbe probe = start_window(display.name());
    if (probe.port == 0) {
        std::printf("\nthe live window: the probe did not start\n");
        return false;
    }
    const Sender sender(probe.port);
    const auto period = std::chrono::microseconds(16667);
    // Heights fall as the dive goes on: each line's height names it.
    std::map<double, Clock::time_point> steady, bursts;
    std::map<double, Clock::time_point> newest_of_burst;
    const int count = static_cast<int>(seconds * 60);
    Clock::time_point next = Clock::now();
    for (int i = 0; i < count; ++i) {
        const std::string line = dive_line(0.1 + i / 60.0);
        steady[height_of(line)] = Clock::now();
        sender.send(line);
        next += period;
        std::this_thread::sleep_until(next);
    }
    for (int b = 0; b < count; ++b) {
        const Clock::time_point at = Clock::now();
        double newest = 0;
        for (int k = 0; k < 10; ++k) {
            const std::string line = dive_line(0.2 + count / 60.0 + (b * 10 + k) / 600.0);
            newest = height_of(line);
            bursts[newest] = at;
            sender.send(line);
        }
        newest_of_burst[newest] = at;
        next += period;
        std::this_thread::sleep_until(next);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto shown = finish_window(probe);

    std::vector<double> steady_ms, first_second, last_second, newest_ms;
    int older_after_newer = 0, bursts_shown = 0;
    double lowest = 1e9;
    std::optional<double> first_steady;
    for (const auto& [height, flushed] : shown) {
        // The pictures of lines sent; the first is that of the start-up values.
        if (nearest_sent(steady, height) == steady.end() &&
            nearest_sent(bursts, height) == bursts.end())
            continue;
        if (height > lowest + 0.001)
            ++older_after_newer;
        lowest = std::min(lowest, height);
        if (const auto found = nearest_sent(steady, height); found != steady.end()) {
            const double ms =
                std::chrono::duration<double, std::milli>(flushed - found->second).count();
            steady_ms.push_back(ms);
            if (!first_steady)
                first_steady = found->first;
            (steady_ms.size() <= 60 ? first_second : last_second).push_back(ms);
            if (last_second.size() > 60)
                last_second.erase(last_second.begin());
        } else if (const auto newest = nearest_sent(newest_of_burst, height);
                   newest != newest_of_burst.end()) {
            ++bursts_shown;
            newest_ms.push_back(
                std::chrono::duration<double, std::milli>(flushed - newest->second).count());
        }
    }
    // Lines sent once the source's check let the first one through.
    const auto after_check =
        first_steady ? std::distance(steady.begin(), steady.upper_bound(*first_steady + 0.001)) : 0;
    const double p99 = percentile(steady_ms, 0.99);
    std::printf("\nthe window in live mode on Xvfb, on the same two busy CPUs (%s), FlightGear "
                "lines at 60 Hz for %.0f s:\n",
                cpus.c_str(), seconds);
    std::printf("  send to the end of the flush of its picture: median %.3f ms, 99th percentile "
                "%.3f ms, most %.3f ms\n",
                percentile(steady_ms, 0.5), p99,
                steady_ms.empty() ? NAN : *std::max_element(steady_ms.begin(), steady_ms.end()));
    std::printf(
        "  pictures shown for %zu of the %ld lines sent once the source was checked; median "
        "of the first second %.3f ms, of the last %.3f ms\n",
        steady_ms.size(), long(after_check), percentile(first_second, 0.5),
        percentile(last_second, 0.5));
    const bool steady_ok = p99 <= 16.0 && double(steady_ms.size()) >= 0.98 * double(after_check) &&
                           percentile(last_second, 0.5) <= percentile(first_second, 0.5) + 2;
    std::printf("  goal: 99th percentile within 16 ms, a picture for every line (98 %% at least), "
                "no growing lag: %s\n",
                steady_ok ? "met" : "MISSED");
    const double burst_p99 = percentile(newest_ms, 0.99);
    std::printf("  bursts of ten at 60 Hz: the newest of %d of %d bursts shown, within %.3f ms "
                "(99th percentile); %d older pictures after a newer one\n",
                bursts_shown, count, burst_p99, older_after_newer);
    const bool bursts_ok =
        bursts_shown >= count * 98 / 100 && burst_p99 <= 16.0 && older_after_newer == 0;
    std::printf("  goal: each burst's newest on the screen within 16 ms, nothing older after it: "
                "%s\n",
                bursts_ok ? "met" : "MISSED");
    return steady_ok && bursts_ok;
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

    status |= measure_window(seconds, cpus) ? 0 : 1;
    busy = false;
    for (std::thread& loop : loops)
        loop.join();
    return status;
}
