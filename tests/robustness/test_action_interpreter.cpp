// The interpreter itself: its decoding, its driving of the window and its
// checks, each shown to catch what it is there to catch.
#include "action_interpreter.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace stelovir;
using namespace stelovir::testing;

namespace {

constexpr float nan_value = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// Encodes a paste of one piece of text, given by its index, over all of a box.
std::vector<unsigned char> paste(int box, int piece) {
    return {4, static_cast<unsigned char>(box), 0, 0, 0, 0, static_cast<unsigned char>(piece)};
}

} // namespace

class ActionInterpreterTest : public QObject {
    Q_OBJECT
private slots:
    void checking_surface_data();
    void checking_surface();
    void decodes_every_kind_of_action_data();
    void decodes_every_kind_of_action();
    void drives_the_window();
    void skips_what_a_user_cannot_reach();
    void check_form_catches_a_broken_rule();
};

void ActionInterpreterTest::checking_surface_data() {
    QTest::addColumn<int>("call");
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("faulty");
    // call: 0 Line x, 1 Circle radius, 2 Arc end angle, 3 Ellipse aspect, 4 CurrentY
    QTest::newRow("finite line") << 0 << 1e30f << false;
    QTest::newRow("line to infinity") << 0 << infinity << true;
    QTest::newRow("line to NaN") << 0 << nan_value << true;
    QTest::newRow("zero radius") << 1 << 0.0f << false;
    QTest::newRow("negative radius") << 1 << -0.5f << true;
    QTest::newRow("NaN radius") << 1 << nan_value << true;
    QTest::newRow("infinite arc end") << 2 << -infinity << true;
    QTest::newRow("NaN aspect") << 3 << nan_value << true;
    QTest::newRow("negative aspect") << 3 << -1.0f << true;
    QTest::newRow("text position NaN") << 4 << nan_value << true;
}

void ActionInterpreterTest::checking_surface() {
    QFETCH(int, call);
    QFETCH(float, value);
    QFETCH(bool, faulty);
    CheckingSurface surface;
    surface.Line(1, -2, 3, 4);
    switch (call) {
    case 0:
        surface.Line(value, 0, 0, 0);
        break;
    case 1:
        surface.Circle(0, 0, value);
        break;
    case 2:
        surface.Arc(0, 0, 1, 0, value);
        break;
    case 3:
        surface.Ellipse(0, 0, 1, value);
        break;
    default:
        surface.CurrentY(value);
        break;
    }
    QCOMPARE(!surface.fault().empty(), faulty);
    const double largest = call == 0 && !faulty ? double{value} : 4.0;
    QCOMPARE(surface.largest_coordinate(), largest);
}

void ActionInterpreterTest::decodes_every_kind_of_action_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("described");
    QTest::newRow("type") << QByteArray("\x00\x02\x05\x01\x00", 5) << "Text3: type \"5\" at 1";
    QTest::newRow("type over a selection")
        << QByteArray("\x01\x08\x0A\x00\xC1", 5) << "Text2: type \".\" at 0 selecting 2";
    QTest::newRow("paste") << QByteArray(reinterpret_cast<const char*>(paste(0, 36).data()), 7)
                           << "Text1: paste \"1e309\" over all";
    QTest::newRow("any UTF-16 unit")
        << QByteArray("\x05\x06\x01\x03\x00\x00\xE0\xD8\x00", 9) << "Text7: paste \"\\ud800\" at 3";
    QTest::newRow("combo key") << QByteArray("\x06\x01\x17\x00", 4) << "Combo2: type Down at 0";
    QTest::newRow("combo paste") << QByteArray("\x07\x00\x04", 3)
                                 << "Combo1: paste \"Тип 89\" over all";
    QTest::newRow("pick") << QByteArray("\x08\x01\x02", 3) << "Combo2: pick entry (2)";
    QTest::newRow("arrow") << QByteArray("\x09\x00\x00", 3) << "VScroll1: upper arrow";
    QTest::newRow("drag") << QByteArray("\x0A\x03\x06\x01\x02", 5) << "HScroll1: drag (258)";
    QTest::newRow("tick") << QByteArray("\x0D\x01", 2) << "Check2: click";
    QTest::newRow("save") << QByteArray("\x0E\x20", 2) << "Command4: click";
    QTest::newRow("re-centre") << QByteArray("\x0F\x06", 2) << "Command9: click";
}

void ActionInterpreterTest::decodes_every_kind_of_action() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, described);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    ActionDecoder decoder({data, static_cast<std::size_t>(bytes.size())});
    QCOMPARE(QString::fromStdString(describe(decoder.next())), described);
    QVERIFY(decoder.at_end());
}

void ActionInterpreterTest::drives_the_window() {
    std::vector<unsigned char> script;
    const auto add = [&script](std::vector<unsigned char> bytes) {
        script.insert(script.end(), bytes.begin(), bytes.end());
    };
    add(paste(0, 11));     // Text1: "3000"
    add({0, 1, 20, 2, 0}); // Text2: type Backspace at the end of "60"
    add(paste(2, 36));     // Text3: "1e309", rejected
    add({13, 0});          // Check1: tick
    add(paste(4, 22));     // Text5: "10.9"
    add({9, 3, 0});        // HScroll1: right arrow
    add({14, 2});          // Command5: up
    add({8, 0, 3});        // Combo1: pick "Тип 89"
    add({14, 0});          // Command4: save
    ActionInterpreter interpreter;
    QVERIFY2(interpreter.run(script), interpreter.failure().c_str());
    QCOMPARE(interpreter.actions(), std::size_t{9});

    const SightState& s = interpreter.form().state();
    QCOMPARE(s.drop_height, 3000.0);
    QCOMPARE(s.dive_angle, 6 * static_cast<double>(3.14159265358979323846f) / 180);
    QCOMPARE(s.plane_speed, 440.0);
    QCOMPARE(s.err_angle, 10.9 * static_cast<double>(3.14159265358979323846f) / 180);
    QCOMPARE(s.sight_scale, 21.0);
    QCOMPARE(s.center_y, 53);
    QCOMPARE(interpreter.messages().size(), std::size_t{1});
    QCOMPARE(interpreter.messages()[0].text, QString("Диапазон значений от 100 до 700"));
    const RunStatistics& stats = interpreter.statistics();
    QCOMPARE(stats.rejected_edits, std::size_t{1});
    QCOMPARE(stats.accepted_edits, std::size_t{3});
    QCOMPARE(stats.saves, std::size_t{1});
    QVERIFY(interpreter.form()
                .findChild<QWidget*>("Picture4")
                ->isVisibleTo(interpreter.form().findChild<QWidget*>("Frame4")));
}

void ActionInterpreterTest::skips_what_a_user_cannot_reach() {
    // Text4 is disabled until Check1 is ticked: a paste into it is skipped.
    ActionInterpreter interpreter;
    std::vector<unsigned char> script = paste(3, 36);
    script.push_back(13);
    script.push_back(0);
    QVERIFY(interpreter.run(script));
    QCOMPARE(interpreter.statistics().skipped, std::size_t{1});
    QCOMPARE(interpreter.form().state().err_height, 0.0);
}

void ActionInterpreterTest::check_form_catches_a_broken_rule() {
    ActionInterpreter interpreter;
    const Form1& form = interpreter.form();
    const WindowControls controls(form);
    ExpectedForm model;
    QCOMPARE(QString::fromStdString(check_form(form, controls, model)), QString());

    model.center_y = 40; // as if "По центру" had been pressed
    QVERIFY(QString::fromStdString(check_form(form, controls, model)).contains("centre"));
    model = ExpectedForm{};
    model.shown_picture = 2;
    QVERIFY(QString::fromStdString(check_form(form, controls, model)).contains("Picture1"));
}

QTEST_MAIN(ActionInterpreterTest)
#include "test_action_interpreter.moc"
