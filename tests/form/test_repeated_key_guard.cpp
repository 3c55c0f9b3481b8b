// After a message, the repeats of a key still held go nowhere, whether the
// platform marks them as repeats or, when busy, fails to; a key pressed
// afresh types again. A key held on a command button clicks it once, its
// repeats marked or not.
#include "form/command_button.h"
#include "form/repeated_key_guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using stelovir::CommandButton;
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

Q_DECLARE_METATYPE(std::vector<KeyStroke>)

class RepeatedKeyGuardTest : public QObject {
    Q_OBJECT
private slots:
    void repeats_after_a_message();
    void a_held_key_clicks_a_button_once_data();
    void a_held_key_clicks_a_button_once();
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

void RepeatedKeyGuardTest::a_held_key_clicks_a_button_once_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<std::vector<KeyStroke>>("strokes");
    QTest::addColumn<int>("clicks");
    const auto press = QEvent::KeyPress;
    const auto release = QEvent::KeyRelease;
    const std::vector<KeyStroke> marked{{press, false, 100}, {release, true, 400},
                                        {press, true, 400},  {release, true, 440},
                                        {press, true, 440},  {release, false, 600}};
    // The first repeat comes unmarked, the others marked.
    const std::vector<KeyStroke> unmarked{{press, false, 100}, {release, false, 400},
                                          {press, false, 400}, {release, true, 440},
                                          {press, true, 440},  {release, false, 600}};
    const std::vector<KeyStroke> twice{
        {press, false, 100}, {release, false, 160}, {press, false, 400}, {release, false, 460}};
    QTest::newRow("Return held, repeats marked") << int(Qt::Key_Return) << marked << 1;
    QTest::newRow("Return held, a repeat unmarked") << int(Qt::Key_Return) << unmarked << 1;
    QTest::newRow("Enter held, a repeat unmarked") << int(Qt::Key_Enter) << unmarked << 1;
    QTest::newRow("Space held, a repeat unmarked") << int(Qt::Key_Space) << unmarked << 1;
    QTest::newRow("Return pressed twice") << int(Qt::Key_Return) << twice << 2;
}

void RepeatedKeyGuardTest::a_held_key_clicks_a_button_once() {
    QFETCH(int, key);
    QFETCH(std::vector<KeyStroke>, strokes);
    CommandButton button(QStringLiteral("OK"));
    int clicks = 0;
    connect(&button, &CommandButton::clicked, [&] { ++clicks; });
    for (const KeyStroke& stroke : strokes) {
        QKeyEvent event(stroke.type, key, Qt::NoModifier,
                        key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"),
                        stroke.repeat);
        event.setTimestamp(stroke.time);
        QApplication::sendEvent(&button, &event);
    }
    QTEST(clicks, "clicks");
}

QTEST_MAIN(RepeatedKeyGuardTest)
#include "test_repeated_key_guard.moc"
