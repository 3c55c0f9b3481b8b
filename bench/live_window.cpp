// The window in live mode as the live benchmark (live_latency.cpp) drives it:
// fed FlightGear's generic protocol on a port of its own, it notes for every
// repaint that brings a new picture to the screen the height it was drawn
// for and when the repaint's flush ended (the steady clock, in nanoseconds,
// as every process on the machine reads it). Prints "port N" once it
// listens; when its standard input ends, prints one "height ns" line per
// new picture and ends.
// Run it with DISPLAY naming an X server and QT_QPA_PLATFORM=xcb.
#include "form/form1.h"
#include "handled_events.h"
#include "live/source_name.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTest>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Shown {
    double height_m;
    long long flushed_ns;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    stelovir::Form1 form([](const QString&, const QString&, stelovir::MessageIcon) {});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 2;
    const auto named =
        std::get<stelovir::live::SourceName>(stelovir::live::read_source_name("flightgear:0"));
    auto opened = stelovir::live::open_source(
        named, "flightgear:0",
        [](std::string_view, stelovir::live::CsvColumn) { return std::optional<double>(); });
    auto* source = std::get_if<std::unique_ptr<stelovir::live::Source>>(&opened);
    if (source == nullptr)
        return 2;
    const unsigned port =
        dynamic_cast<const stelovir::live::PacketSource&>(**source).listening().port;
    form.go_live(std::move(*source));
    // After each repaint of the window (every widget painted and the backing
    // store flushed to the server), whether the picture's height changed.
    std::vector<Shown> shown;
    shown.reserve(1 << 16);
    double last_height = -1;
    const stelovir::bench::HandledEvents repaints(
        form, QEvent::UpdateRequest, [&](Clock::time_point, Clock::time_point flushed) {
            const double height = form.state().drop_height;
            if (height == last_height)
                return;
            last_height = height;
            shown.push_back({height, std::chrono::duration_cast<std::chrono::nanoseconds>(
                                         flushed.time_since_epoch())
                                         .count()});
        });
    std::printf("port %u\n", port);
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        if (read(STDIN_FILENO, buffer, sizeof buffer) > 0)
            return;
        input.setEnabled(false);
        for (const Shown& s : shown)
            std::printf("%.6f %lld\n", s.height_m, s.flushed_ns);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}
