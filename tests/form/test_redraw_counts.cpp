// Every user action redraws exactly as often as its handlers say: no extra
// redraw, none skipped.
#include "form_fixture.h"

#include <QScrollBar>
#include <QTemporaryDir>

using namespace stelovir;
using stelovir::testing::FormFixture;

// Runs a table of user actions against the form and compares how many redraws each one adds. A row
// holds the steps that bring the form to a state, the one action measured and the expected
// difference in redraw_count(). Steps are short strings, which the runner splits and turns into
// fixture calls. Every row gets a new form, so no state passes from one to the next.
class RedrawCountsTest : public QObject {
    Q_OBJECT
private slots:
    void redraws_per_action_data();
    void redraws_per_action();
};

void RedrawCountsTest::redraws_per_action_data() {
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("redraws");
    // Actions: "paste Text1 1500", "type Text2 .", "up VScroll2", "down VScroll1",
    // "right HScroll1", "click Check1", "pick Combo2 Танк Т-34".
    const QStringList none;
    QTest::newRow("arrow on the angle") << none << "up VScroll2" << 1;
    QTest::newRow("height pasted") << none << "paste Text1 1500" << 1;
    // A rejected value gives way to the start-up one. At the start-up height of 400 that changes
    // nothing, hence 0; the next row comes back from 1500 to 400, hence 1.
    QTest::newRow("height rejected at its start-up value") << none << "paste Text1 5000" << 0;
    QTest::newRow("height rejected elsewhere")
        << QStringList{"paste Text1 1500"} << "paste Text1 5000" << 1;
    // The step from 100 to 99 redraws once, and the return to the start-up height after the
    // rejection redraws again.
    QTest::newRow("height scrolled below 100")
        << QStringList{"paste Text1 100"} << "down VScroll1" << 2;
    // A rejected angle costs one redraw more than a rejected height: 1 at the start-up 60 and 2
    // from 30, against 0 and 1.
    QTest::newRow("angle rejected at 60") << none << "paste Text2 91" << 1;
    QTest::newRow("angle rejected at 30") << QStringList{"paste Text2 30"} << "paste Text2 91" << 2;
    // The text becomes "60.", which still means 60, so the bar does not move.
    QTest::newRow("angle on the same bar value")
        << QStringList{"paste Text2 60"} << "type Text2 ." << 0;
    QTest::newRow("speed scrolled above 700")
        << QStringList{"paste Text3 700"} << "up VScroll3" << 2;
    QTest::newRow("scale step") << none << "right HScroll1" << 1;
    QTest::newRow("height error accepted") << QStringList{"click Check1"} << "paste Text4 5" << 1;
    QTest::newRow("height error rejected") << QStringList{"click Check1"} << "paste Text4 200" << 1;
    QTest::newRow("band ticked") << none << "click Check1" << 0;
    // The setup click ticks the box, so the measured click clears it. Only the clearing redraws.
    QTest::newRow("band cleared") << QStringList{"click Check1"} << "click Check1" << 1;
    QTest::newRow("marker ticked") << none << "click Check2" << 1;
    QTest::newRow("target picked") << QStringList{"click Check2"} << "pick Combo2 Танк Т-34" << 1;
    QTest::newRow("target speed typed")
        << QStringList{"click Check2", "pick Combo2 Танк Т-34"} << "type Text7 5" << 1;
    QTest::newRow("reticle picked") << none << "pick Combo1 MK8" << 1;
    QTest::newRow("pan") << none << "click Command5" << 1;
    QTest::newRow("re-centre") << none << "click Command9" << 1;
    QTest::newRow("save") << none << "click Command4" << 0;
    QTest::newRow("about") << none << "click Command3" << 0;
}

void RedrawCountsTest::redraws_per_action() {
    QFETCH(QStringList, setup);
    QFETCH(QString, action);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The save row writes its picture to the current folder, so each row works in a temporary one
    // and the previous folder is put back at the end.
    QDir::setCurrent(dir.path());
    FormFixture f;
    const auto perform = [&f](const QString& step) {
        const QString verb = step.section(' ', 0, 0);
        const QByteArray name = step.section(' ', 1, 1).toLatin1();
        // Takes everything from the third word on, so "pick Combo2 Танк Т-34" yields the whole
        // "Танк Т-34" and "click Check1" yields an empty argument.
        const QString argument = step.section(' ', 2);
        if (verb == "paste")
            f.paste(name, argument);
        else if (verb == "type")
            f.type(name, argument);
        else if (verb == "up" || verb == "right")
            f.arrow(name, true);
        else if (verb == "down")
            f.arrow(name, false);
        else if (verb == "click")
            f.click(name);
        else if (verb == "pick")
            f.pick(name, argument);
        else
            QFAIL(qPrintable("unknown step " + step));
    };
    for (const QString& step : setup)
        perform(step);
    // Read after the setup, so redraws from building the form and from the setup steps do not
    // count.
    const int before = f.form->redraw_count();
    perform(action);
    QTEST(f.form->redraw_count() - before, "redraws");
    QDir::setCurrent(previous);
}

QTEST_MAIN(RedrawCountsTest)
#include "test_redraw_counts.moc"
