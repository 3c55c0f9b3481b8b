// Every key on every scroll bar moves its thumb the way the key points: Up,
// Left and PageUp toward the top or left end, Down, Right and PageDown toward
// the other, Home and End to either end. The vertical bars carry their larger
// value at the top. A value its text box rejects brings the message and the
// start-up value back.
#include "form_fixture.h"

#include <QLabel>
#include <QScrollBar>

using namespace stelovir;
using stelovir::testing::FormFixture;

class ScrollBarKeysTest : public QObject {
    Q_OBJECT
private slots:
    void keys_move_the_thumb_their_way_data();
    void keys_move_the_thumb_their_way();
};

void ScrollBarKeysTest::keys_move_the_thumb_their_way_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("messages");
    struct Bar {
        const char* name;
        // The value after Up, Down, Left, Right, PageUp, PageDown, Home, End,
        // and the messages that End and Home bring.
        int after[8];
        int home_messages;
        int end_messages;
    };
    // From the start-up values 400 m, 60 degrees, 440 km/h and scale 20.
    const Bar bars[] = {
        {"VScroll1", {401, 399, 401, 399, 401, 399, 3000, 400}, 0, 1},
        {"VScroll2", {61, 59, 61, 59, 61, 59, 90, 1}, 0, 0},
        {"VScroll3", {441, 439, 441, 439, 441, 439, 440, 440}, 1, 1},
        {"HScroll1", {19, 21, 19, 21, 19, 21, 1, 40}, 0, 0},
    };
    const std::pair<const char*, Qt::Key> keys[] = {
        {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},     {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right}, {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
        {"Home", Qt::Key_Home},   {"End", Qt::Key_End},
    };
    for (const Bar& bar : bars) {
        const bool scale = QByteArray(bar.name) == "HScroll1";
        for (int k = 0; k < 8; ++k) {
            const int value = bar.after[k];
            const int messages = k == 6 ? bar.home_messages : k == 7 ? bar.end_messages : 0;
            QTest::addRow("%s %s", bar.name, keys[k].first)
                << bar.name << int(keys[k].second) << value
                << QString::number(scale ? 5 * value : value) << messages;
        }
    }
}

void ScrollBarKeysTest::keys_move_the_thumb_their_way() {
    QFETCH(QString, bar);
    QFETCH(int, key);
    QFETCH(QString, shown);
    FormFixture f;
    auto* scroll = f.control<QScrollBar>(qPrintable(bar));
    QTest::keyClick(scroll, static_cast<Qt::Key>(key));
    QTEST(scroll->value(), "value");
    const char* shown_in = bar == "VScroll1"   ? "Text1"
                           : bar == "VScroll2" ? "Text2"
                           : bar == "VScroll3" ? "Text3"
                                               : nullptr;
    QCOMPARE(shown_in ? f.text(shown_in) : f.control<QLabel>("Label8")->text(), shown);
    QTEST(static_cast<int>(f.messages.size()), "messages");
}

QTEST_MAIN(ScrollBarKeysTest)
#include "test_scroll_bar_keys.moc"
