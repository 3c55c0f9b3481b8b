// Loaded into a program with LD_PRELOAD: ends it as soon as its first window
// has been painted and the window system holds the picture, so that a
// benchmark can time start-up to the first painted window from outside. As
// it ends it writes the program's peak resident set to stdout:
//   first-paint-probe peak-rss-kib <N>
// The peak as the system reports it to the parent would count the parent's
// own pages too, which a child holds from the fork until it loads its program.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

// The high-water mark of this process's own pages, from /proc.
void report_peak_rss() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        long kib = 0;
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            std::printf("first-paint-probe peak-rss-kib %ld\n", kib);
    }
    std::fclose(status);
}

class ExitAfterFirstPaint final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            // The window is painted and flushed before the event loop turns
            // again; the round trip makes sure the server has the picture.
            QTimer::singleShot(0, this, [] {
                QGuiApplication::sync();
                report_peak_rss();
                std::fflush(nullptr);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

// Runs whenever an application object is made; a program may make a plain
// core application first, for its command line, which is left alone.
void watch_first_paint() {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->installEventFilter(new ExitAfterFirstPaint(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_first_paint)
