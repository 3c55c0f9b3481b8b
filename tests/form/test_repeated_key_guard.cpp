// After a message, the repeats of a key still held go nowhere, whether the
// platform marks them as repeats or, when busy, fails to; a key pressed
// afresh types again.
#include "form/repeated_key_guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using stelovir::RepeatedKeyGuard;

namespace {

struct KeyStroke {
    QEvent::Type type;
    bool repeat;
    quint64 time; // ms
    char digit = '5';
};

// Sends the strokes to a text box and returns what it then holds.
QString typed(const std::vector<KeyStroke>& strokes, RepeatedKeyGuard& guard) {
    QLineEdit box;
    guard.swallow_repeats();
    for (const KeyStroke& stroke : strokes) {
        const auto key = static_cast<Qt::Key>(Qt::Key_0 + (stroke.digit - '0'));
        QKeyEvent event(stroke.type, key, Qt::NoModifier, QString(QChar(stroke.digit)),
                        stroke.repeat);
        event.setTimestamp(stroke.time);
        QApplication::sendEvent(&box, &event);
    }
    return box.text();
}

} // namespace

class RepeatedKeyGuardTest : public QObject {
    Q_OBJECT
private slots:
    void repeats_after_a_message();
};

void RepeatedKeyGuardTest::repeats_after_a_message() {
    RepeatedKeyGuard guard;
    const auto press = QEvent::KeyPress;
    const auto release = QEvent::KeyRelease;
    // Marked repeats, then the key lets go: nothing typed.
    QCOMPARE(typed({{release, true, 100}, {press, true, 100}, {release, false, 140}}, guard),
             QString());
    // An unmarked repeat: a release and a press of the same key at once, and
    // marked ones after it. Still nothing.
    QCOMPARE(
        typed(
            {{release, false, 100}, {press, false, 100}, {release, true, 140}, {press, true, 140}},
            guard),
        QString());
    // A fresh press types, and so do the repeats of that key.
    QCOMPARE(typed({{release, false, 100}, {press, false, 300}, {press, true, 800}}, guard),
             QString("55"));
    // Another key at the same moment as a release is pressed afresh.
    QCOMPARE(typed({{release, false, 100}, {press, false, 100, '7'}}, guard), QString("7"));
    // Until the next message, nothing is held back.
    QLineEdit box;
    QTest::keyClick(&box, Qt::Key_5);
    QKeyEvent repeat(press, Qt::Key_6, Qt::NoModifier, "6", true);
    QApplication::sendEvent(&box, &repeat);
    QCOMPARE(box.text(), QString("56"));
}

QTEST_MAIN(RepeatedKeyGuardTest)
#include "test_repeated_key_guard.moc"
