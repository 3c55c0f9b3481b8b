// Loaded into the program with LD_PRELOAD on an X server: once the window has
// painted and the work that follows its first paint is done (the window icon
// is given), reads the text boxes' context menu as the toolkit then writes
// it, and ends the program. Exits 0 when the menu holds the text named by
// STELOVIR_EXPECTED_MENU_TEXT, else prints the menu and exits 1; exits 2 when
// the icon is not given within 20 seconds.
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

QStringList menu_texts() {
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    return texts;
}

void end(int status, const QByteArray& said) {
    std::printf("%s\n", said.constData());
    std::fflush(nullptr);
    _exit(status);
}

class AfterFirstPaintWatch final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            since_.start();
            auto* poll = new QTimer(this);
            connect(poll, &QTimer::timeout, this, &AfterFirstPaintWatch::check);
            poll->start(20);
        }
        return false;
    }

private:
    void check() {
        if (QGuiApplication::windowIcon().isNull()) {
            if (since_.hasExpired(20000))
                end(2, "the window icon was not given within 20 seconds of the first paint");
            return;
        }
        const QStringList texts = menu_texts();
        const QString expected = qEnvironmentVariable("STELOVIR_EXPECTED_MENU_TEXT");
        end(texts.contains(expected) ? 0 : 1,
            ("the text box menu: " + texts.join(QLatin1String(" | ")) + "; expected " + expected)
                .toUtf8());
    }

    bool seen_ = false;
    QElapsedTimer since_;
};

void watch_first_paint() {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->installEventFilter(new AfterFirstPaintWatch(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_first_paint)
