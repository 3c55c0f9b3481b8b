// The boxes' rules as a paste from start-up meets them, and the setup a set of inputs stands for,
// without a window.
#include "inputs/form_catalogue.h"
#include "inputs/form_model.h"
#include "inputs/input_fields.h"
#include "inputs/sight_setup.h"
#include "sight/constants.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace stelovir;

Q_DECLARE_METATYPE(const NumberField*)

namespace {
constexpr double degrees = single_pi / 180;
} // namespace

class SightSetupTest : public QObject {
    Q_OBJECT
private slots:
    void pasting_data();
    void pasting();
    void scale_percent_data();
    void scale_percent();
    void nothing_set_is_the_window_at_start();
    void inputs_set_their_controls();
    void first_rejection_is_returned_data();
    void first_rejection_is_returned();
};

void SightSetupTest::pasting_data() {
    QTest::addColumn<const NumberField*>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("member");
    QTest::addColumn<QString>("box");
    const NumberField* h = &fields::drop_height;
    const NumberField* a = &fields::dive_angle;
    const NumberField* v = &fields::plane_speed;
    QTest::newRow("height moves the bar") << h << "1500" << true << 1500.0 << "1500";
    QTest::newRow("fraction the bar drops") << h << "450.5" << true << 450.0 << "450";
    QTest::newRow("halves go to even") << h << "451.5" << true << 452.0 << "452";
    QTest::newRow("fraction on the bar's place stays") << h << "400.3" << true << 400.3 << "400.3";
    QTest::newRow("past the bar's end takes the end") << h << "3000.7" << true << 3000.0 << "3000";
    QTest::newRow("lowest accepted") << h << "99.5" << true << 100.0 << "100";
    QTest::newRow("height too low") << h << "99" << false << 400.0 << "400";
    QTest::newRow("height too high") << h << "3001" << false << 400.0 << "400";
    QTest::newRow("letters read 0") << h << "abc" << false << 400.0 << "400";
    QTest::newRow("decimal comma ends the number") << a << "44,5" << true << 44 * degrees << "44";
    QTest::newRow("angle below one takes the bar's end")
        << a << "0.4" << true << 1 * degrees << "1";
    QTest::newRow("angle 90.4") << a << "90.4" << true << 90 * degrees << "90";
    QTest::newRow("angle 91 rejected") << a << "91" << false << 60 * degrees << "60";
    QTest::newRow("speed 700.5 goes to even") << v << "700.5" << true << 700.0 << "700";
    QTest::newRow("speed whose bar position is rejected")
        << v << "700.6" << false << 440.0 << "440";
    QTest::newRow("speed 701 rejected") << v << "701" << false << 440.0 << "440";
    QTest::newRow("error letters accepted as 0")
        << &fields::err_height << "abc" << true << 0.0 << "abc";
    QTest::newRow("height error just below 101")
        << &fields::err_height << "100.9" << true << 100.9 << "100.9";
    QTest::newRow("negative error") << &fields::err_height << "-1" << false << 0.0 << "0";
    QTest::newRow("angle error 11 rejected") << &fields::err_angle << "11" << false << 0.0 << "0";
    QTest::newRow("angle error 10.9")
        << &fields::err_angle << "10.9" << true << 10.9 * degrees << "10.9";
    QTest::newRow("speed error rounds to single")
        << &fields::err_speed << "0.1" << true << double(0.1f) << "0.1";
    QTest::newRow("speed error past single is infinite")
        << &fields::err_speed << "1e39" << false << 0.0 << "0";
}

void SightSetupTest::pasting() {
    QFETCH(const NumberField*, field);
    QFETCH(QString, text);
    FormModel form = loaded_form();
    const Box box = box_of(*field);
    const FormOutcome pasted = form.act(TextEdited{box, text.toStdString()});
    QTEST(pasted.first_message() == nullptr, "accepted");
    QTEST(member_in(form.state(), *field), "member");
    QTEST(QString::fromStdString(form.controls().text(box)), "box");
}

void SightSetupTest::scale_percent_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("bar");
    QTest::newRow("smallest") << 5 << 1;
    QTest::newRow("start-up") << 100 << 20;
    QTest::newRow("largest") << 200 << 40;
    QTest::newRow("not a step of 5") << 101 << 0;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("above") << 205 << 0;
}

void SightSetupTest::scale_percent() {
    QFETCH(int, percent);
    QFETCH(int, bar);
    QCOMPARE(scale::bar_for_percent(percent).value_or(0), bar);
    if (bar != 0)
        QCOMPARE(scale::label_percent(bar), percent);
}

void SightSetupTest::nothing_set_is_the_window_at_start() {
    const SightSetup setup = std::get<SightSetup>(set_up({}));
    QCOMPARE(setup.state.center_x, 44);
    QCOMPARE(setup.state.center_y, 43);
    QCOMPARE(setup.state.sight_scale, 20.0);
    QCOMPARE(setup.state.drop_height, 400.0);
    QCOMPARE(setup.state.dive_angle, 60 * degrees);
    QCOMPARE(setup.state.plane_speed, 440.0);
    QCOMPARE(setup.controls.Text1, std::string("400"));
    QCOMPARE(setup.controls.Text7, std::string("0"));
    QCOMPARE(setup.controls.Combo1, std::string("Revi"));
    QCOMPARE(setup.controls.Combo2, std::string("Круг"));
    QVERIFY(!setup.controls.Check1 && !setup.controls.Check2);
}

void SightSetupTest::inputs_set_their_controls() {
    InputTexts inputs;
    inputs.dive_angle = "45";
    inputs.target_speed = "-20";
    inputs.errors = {{"50", "5", "50"}};
    inputs.scale_bar = 40;
    inputs.reticle = "MK8";
    inputs.target = "Танк Т-34";
    inputs.center = {{-10, 73}};
    const auto set = set_up(inputs);
    const SightSetup& setup = std::get<SightSetup>(set);
    QCOMPARE(setup.state.dive_angle, 45 * degrees);
    QCOMPARE(setup.controls.Text2, std::string("45"));
    QCOMPARE(setup.state.drop_height, 400.0); // not given: as at start-up
    QCOMPARE(setup.controls.Text7, std::string("-20"));
    QVERIFY(setup.controls.Check1);
    QCOMPARE(setup.state.err_height, 50.0);
    QCOMPARE(setup.state.err_angle, 5 * degrees);
    QCOMPARE(setup.state.err_speed, 50.0f);
    QCOMPARE(setup.state.sight_scale, 40.0);
    QCOMPARE(setup.controls.Combo1, std::string("MK8"));
    QVERIFY(setup.controls.Check2);
    QCOMPARE(setup.controls.Combo2, std::string("Танк Т-34"));
    QCOMPARE(setup.state.center_x, -10);
    QCOMPARE(setup.state.center_y, 73);
}

void SightSetupTest::first_rejection_is_returned_data() {
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("error_angle");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("height") << "5000"
                            << "5"
                            << "Text1"
                            << "5000";
    QTest::newRow("angle error") << "500"
                                 << "10.99"
                                 << ""
                                 << "";
    QTest::newRow("angle error 11") << "500"
                                    << "11"
                                    << "Text5"
                                    << "11";
}

void SightSetupTest::first_rejection_is_returned() {
    QFETCH(QString, height);
    QFETCH(QString, error_angle);
    QFETCH(QString, box);
    InputTexts inputs;
    inputs.drop_height = height.toStdString();
    inputs.errors = {{"0", error_angle.toStdString(), "0"}};
    const auto set = set_up(inputs);
    if (box.isEmpty()) {
        QVERIFY(std::holds_alternative<SightSetup>(set));
        return;
    }
    const InputRejection& rejection = std::get<InputRejection>(set);
    QCOMPARE(QString::fromLatin1(catalogue::control_name(box_of(*rejection.field)).data()), box);
    QTEST(QString::fromStdString(rejection.text), "text");
}

QTEST_GUILESS_MAIN(SightSetupTest)
#include "test_sight_setup.moc"
