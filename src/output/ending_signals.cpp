#include "output/ending_signals.h"

#include <array>
#include <csignal>
#include <mutex>

namespace stelovir {

namespace {

constexpr std::array ending{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// A signal's handling belongs to the process, so the deferral's record does
// too: the handlers it replaced, how many deferrals are open (threads may
// write files side by side), and the signal that came meanwhile.
struct Deferral {
    std::mutex lock;
    int open = 0;
    std::array<struct sigaction, ending.size()> before{};
    std::array<bool, ending.size()> replaced{};
};

Deferral& deferral() {
    static Deferral record;
    return record;
}

volatile std::sig_atomic_t came = 0;

void note(int signal) {
    came = signal;
}

} // namespace

EndingSignalsDeferred::EndingSignalsDeferred() {
    Deferral& d = deferral();
    const std::lock_guard hold(d.lock);
    if (d.open++ > 0)
        return;
    came = 0;
    struct sigaction noting {};
    noting.sa_handler = note;
    noting.sa_flags = SA_RESTART;
    sigfillset(&noting.sa_mask);
    for (std::size_t i = 0; i < ending.size(); ++i) {
        d.replaced[i] = false;
        if (::sigaction(ending[i], nullptr, &d.before[i]) != 0 || d.before[i].sa_handler == SIG_IGN)
            continue;
        d.replaced[i] = ::sigaction(ending[i], &noting, nullptr) == 0;
    }
}

EndingSignalsDeferred::~EndingSignalsDeferred() {
    Deferral& d = deferral();
    const std::lock_guard hold(d.lock);
    if (--d.open > 0)
        return;
    for (std::size_t i = 0; i < ending.size(); ++i)
        if (d.replaced[i])
            ::sigaction(ending[i], &d.before[i], nullptr);
    if (const int signal = came; signal != 0) {
        came = 0;
        std::raise(signal);
    }
}

} // namespace stelovir
