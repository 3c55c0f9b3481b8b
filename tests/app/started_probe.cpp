// Loaded into the program with LD_PRELOAD: once its window has painted and
// the window system holds the picture, prints the platform it runs on,
//   started on <platform>
// and ends the program with status 0, so that a test sees a start succeed.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

class EndAfterFirstPaint final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            QTimer::singleShot(0, this, [] {
                QGuiApplication::sync();
                std::printf("started on %s\n", qPrintable(QGuiApplication::platformName()));
                std::fflush(nullptr);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

// A plain core application made for the command line first is left alone.
void watch_first_paint() {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->installEventFilter(new EndAfterFirstPaint(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_first_paint)
