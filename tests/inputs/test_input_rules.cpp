// What each input's handler does, without a window: the member, the scroll
// bar, the message, the text put back and the redraw; and the rules of the
// check boxes, the lists, the scale bar and the centre buttons. How the
// handlers nest is the form model's (test_form_model).
#include "inputs/centre_moves.h"
#include "inputs/input_fields.h"
#include "inputs/live_taking.h"
#include "inputs/option_controls.h"
#include "sight/constants.h"
#include "surface/number_text.h"

#include <QtTest>

#include <limits>

using namespace stelovir;

Q_DECLARE_METATYPE(const NumberField*)

namespace {

constexpr double degrees = single_pi / 180;
const std::optional<int> no_bar;
const std::optional<double> nothing;

QString described(const std::vector<Enabling>& enablings) {
    static const char* const names[] = {"Text4", "Text5", "Text6", "Text7", "Label10", "Combo2"};
    QStringList steps;
    for (const Enabling& e : enablings)
        steps << QString("%1 %2").arg(names[static_cast<int>(e.control)], e.enabled ? "on" : "off");
    return steps.join(", ");
}

} // namespace

class InputRulesTest : public QObject {
    Q_OBJECT
private slots:
    void text_change_data();
    void text_change();
    void bar_change_data();
    void bar_change();
    void live_taking_data();
    void live_taking();
    void option_clicks_data();
    void option_clicks();
    void reticle_pick_data();
    void reticle_pick();
    void centre_buttons_data();
    void centre_buttons();
    void scale_bar_data();
    void scale_bar();
};

void InputRulesTest::text_change_data() {
    QTest::addColumn<const NumberField*>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("member");
    QTest::addColumn<std::optional<int>>("bar");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<std::optional<double>>("member_after_put_back");
    QTest::addColumn<bool>("redraw");
    const NumberField* h = &fields::drop_height;
    const NumberField* a = &fields::dive_angle;
    const NumberField* v = &fields::plane_speed;
    const NumberField* eh = &fields::err_height;
    const NumberField* ea = &fields::err_angle;
    const NumberField* ev = &fields::err_speed;
    const QString ok;
    QTest::newRow("height moves its bar, which redraws")
        << h << "1500" << 1500.0 << std::optional(1500) << ok << nothing << false;
    QTest::newRow("height halves go to even")
        << h << "450.5" << 450.5 << std::optional(450) << ok << nothing << false;
    QTest::newRow("height past the bar takes its end")
        << h << "3000.7" << 3000.7 << std::optional(3000) << ok << nothing << false;
    QTest::newRow("height too low is stored until put back")
        << h << "99" << 99.0 << no_bar << "Диапазон значений от 100 до 3000" << nothing << false;
    QTest::newRow("empty height reads 0")
        << h << "" << 0.0 << no_bar << "Диапазон значений от 100 до 3000" << nothing << false;
    QTest::newRow("angle in radians, bar in degrees")
        << a << "44.5" << 44.5 * degrees << std::optional(44) << ok << nothing << false;
    QTest::newRow("angle below one takes the bar's end")
        << a << "0.4" << 0.4 * degrees << std::optional(1) << ok << nothing << false;
    QTest::newRow("angle 91 put back, restored and redrawn")
        << a << "91" << 91 * degrees << no_bar << "Диапазон значений от 1 до 90"
        << std::optional(60 * degrees) << true;
    QTest::newRow("speed 701 rejected")
        << v << "701" << 701.0 << no_bar << "Диапазон значений от 100 до 700" << nothing << false;
    QTest::newRow("speed comma ends the number")
        << v << "12,5" << 12.0 << no_bar << "Диапазон значений от 100 до 700" << nothing << false;
    QTest::newRow("error without a bar redraws")
        << eh << "100.9" << 100.9 << no_bar << ok << nothing << true;
    QTest::newRow("letters read 0, accepted")
        << eh << "abc" << 0.0 << no_bar << ok << nothing << true;
    QTest::newRow("negative error")
        << eh << "-1" << -1.0 << no_bar << "Диапазон значений от 0 до 100" << nothing << false;
    QTest::newRow("angle error 11") << ea << "11" << 11 * degrees << no_bar
                                    << "Диапазон значений от 0 до 10" << nothing << false;
    QTest::newRow("speed error in single precision")
        << ev << "0.1" << double{0.1f} << no_bar << ok << nothing << true;
    QTest::newRow("speed error past single precision")
        << ev << "1e39" << double{std::numeric_limits<float>::infinity()} << no_bar
        << "Диапазон значений от 0 до 100" << nothing << false;
}

void InputRulesTest::text_change() {
    QFETCH(const NumberField*, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const TextChange change = text_changed(*field, text.toStdString());
    QTEST(change.member, "member");
    QTEST(change.bar, "bar");
    QCOMPARE(QString::fromUtf8(change.message), message);
    // A rejected text is put back to the start-up value, an accepted one never.
    QCOMPARE(change.put_back.has_value(), !message.isEmpty());
    if (change.put_back)
        QCOMPARE(QString::fromStdString(*change.put_back), QString::number(field->put_back));
    QTEST(change.member_after_put_back, "member_after_put_back");
    QTEST(change.redraw, "redraw");
}

void InputRulesTest::bar_change_data() {
    QTest::addColumn<const NumberField*>("field");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reread");
    QTest::newRow("height") << &fields::drop_height << 99 << "99" << false;
    QTest::newRow("angle, degrees until read back") << &fields::dive_angle << 61 << "61" << true;
    QTest::newRow("speed") << &fields::plane_speed << 800 << "800" << false;
}

void InputRulesTest::bar_change() {
    QFETCH(const NumberField*, field);
    QFETCH(int, position);
    const BarChange change = bar_changed(*field, position);
    QCOMPARE(change.member, double(position));
    QTEST(QString::fromStdString(change.text), "text");
    QTEST(change.reread, "reread");
}

void InputRulesTest::live_taking_data() {
    QTest::addColumn<const NumberField*>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("in_range");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("bar");
    const NumberField* h = &fields::drop_height;
    const NumberField* a = &fields::dive_angle;
    const NumberField* v = &fields::plane_speed;
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Whole metres, tenths of a degree, whole km/h; the bar follows the
    // text's number as the box's handler would set it.
    QTest::newRow("height") << h << 1523.68 << true << "1524" << std::optional(1524);
    QTest::newRow("angle") << a << 45.0937 << true << "45.1" << std::optional(45);
    QTest::newRow("angle half to even on the bar")
        << a << 44.54 << true << "44.5" << std::optional(44);
    QTest::newRow("speed") << v << 449.77 << true << "450" << std::optional(450);
    // Near an end of the range a value gets the decimals that keep it in
    // range once the text is read back.
    QTest::newRow("height just in range") << h << 99.43217 << true << "99.4" << std::optional(99);
    QTest::newRow("height near the top")
        << h << 3000.712 << true << "3000.7" << std::optional(3000);
    QTest::newRow("speed near the top") << v << 700.6 << true << "700.6" << std::optional(701);
    QTest::newRow("angle barely diving") << a << 0.0437 << true << "0.04" << std::optional(1);
    QTest::newRow("angle a hair above the edge")
        << a << 1e-9 << true << "1e-09" << std::optional(1);
    // Out of range: shown, the bar stopped at its end, never taken.
    QTest::newRow("height above the range")
        << h << 3250.4 << false << "3250" << std::optional(3000);
    QTest::newRow("height on the edge") << h << 99.0 << false << "99" << std::optional(99);
    QTest::newRow("angle climbing") << a << -3.25 << false << "-3.2" << std::optional(1);
    QTest::newRow("angle level, no minus sign") << a << -0.01 << false << "0.0" << std::optional(1);
    QTest::newRow("angle 91") << a << 91.0 << false << "91.0" << std::optional(90);
    QTest::newRow("speed above the range") << v << 750.2 << false << "750" << std::optional(750);
    QTest::newRow("speed past the bar") << v << 2000.0 << false << "2000" << std::optional(800);
    QTest::newRow("speed huge") << v << 1e20 << false << QString("1") + QString(20, '0')
                                << std::optional(800);
    QTest::newRow("not a number") << h << std::nan("") << false << "nan" << std::optional<int>();
    QTest::newRow("infinite") << v << -inf << false << "-inf" << std::optional(1);
}

void InputRulesTest::live_taking() {
    QFETCH(const NumberField*, field);
    QFETCH(double, value);
    QFETCH(bool, in_range);
    const LiveTaking taking = stelovir::live_taking(*field, value);
    QCOMPARE(taking.in_range, in_range);
    QTEST(QString::fromStdString(taking.text), "text");
    QTEST(taking.bar, "bar");
    if (in_range) {
        // The member is the value as measured, not the text's number.
        QVERIFY(taking.member == field->member(value));
        // The text reads back as a number the box accepts.
        QVERIFY(field->accepts(member_of_text(*field, taking.text)));
    }
}

void InputRulesTest::option_clicks_data() {
    QTest::addColumn<OptionChange>("change");
    QTest::addColumn<QString>("enablings");
    QTest::addColumn<bool>("band_over");
    QTest::addColumn<bool>("redraw");
    QTest::newRow("band ticked draws over the picture")
        << band_clicked(true) << "Text4 on, Text5 on, Text6 on" << true << false;
    QTest::newRow("band cleared redraws")
        << band_clicked(false) << "Text4 off, Text5 off, Text6 off" << false << true;
    QTest::newRow("marker ticked on the circle enables the list only")
        << marker_clicked(true, "Круг") << "Combo2 on, Label10 on, Text7 on, Label10 off, Text7 off"
        << false << true;
    QTest::newRow("marker ticked on the tank")
        << marker_clicked(true, "Танк Т-34") << "Combo2 on, Label10 on, Text7 on" << false << true;
    QTest::newRow("marker ticked on a typed name keeps the speed")
        << marker_clicked(true, "круг") << "Combo2 on, Label10 on, Text7 on" << false << true;
    QTest::newRow("marker cleared") << marker_clicked(false, "Танк Т-34")
                                    << "Combo2 off, Label10 off, Text7 off" << false << true;
    QTest::newRow("carrier picked")
        << target_picked("Авианосец Акаги") << "Label10 on, Text7 on" << false << true;
    QTest::newRow("circle picked")
        << target_picked("Круг") << "Label10 off, Text7 off" << false << true;
}

void InputRulesTest::option_clicks() {
    QFETCH(OptionChange, change);
    QTEST(described(change.enablings), "enablings");
    QTEST(change.draw_band_over, "band_over");
    QTEST(change.redraw, "redraw");
}

void InputRulesTest::reticle_pick_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("picture"); // -1: the pictures stay as they are
    QTest::newRow("Revi") << "Revi" << 0;
    QTest::newRow("MK3") << "MK3" << 1;
    QTest::newRow("MK8") << "MK8" << 2;
    QTest::newRow("Type 89") << "Тип 89" << 3;
    QTest::newRow("a typed name that names none") << "mk8" << -1;
}

void InputRulesTest::reticle_pick() {
    QFETCH(QString, name);
    const ReticleChange change = reticle_picked(name.toStdString());
    QTEST(change.picture ? static_cast<int>(*change.picture) : -1, "picture");
    QVERIFY(change.redraw);
}

void InputRulesTest::centre_buttons_data() {
    QTest::addColumn<CentreMove>("move");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // From (44, 43), the centre start-up puts it at.
    QTest::newRow("up moves the drawing down") << CentreMove::up << 44 << 53;
    QTest::newRow("down") << CentreMove::down << 44 << 33;
    QTest::newRow("left moves the drawing right") << CentreMove::left << 54 << 43;
    QTest::newRow("right") << CentreMove::right << 34 << 43;
    QTest::newRow("re-centre, 3 mm above start-up") << CentreMove::recentre << 44 << 40;
}

void InputRulesTest::centre_buttons() {
    QFETCH(CentreMove, move);
    const Centre centre = centre_moved(move, {44, 43});
    QTEST(centre.x, "x");
    QTEST(centre.y, "y");
}

void InputRulesTest::scale_bar_data() {
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("label");
    QTest::newRow("smallest") << 1 << "5";
    QTest::newRow("start-up") << 20 << "100";
    QTest::newRow("odd step") << 13 << "65";
    QTest::newRow("largest") << 40 << "200";
}

void InputRulesTest::scale_bar() {
    QFETCH(int, bar);
    const scale::ScaleChange change = scale::scale_changed(bar);
    QTEST(QString::fromStdString(change.label), "label");
    QCOMPARE(change.sight_scale, double(bar));
}

QTEST_GUILESS_MAIN(InputRulesTest)
#include "test_input_rules.moc"
