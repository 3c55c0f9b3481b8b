// The option fields, the check boxes and the two lists.
#include "form/bomb_sight_view.h"
#include "form_fixture.h"
#include "sight/constants.h"

#include <QCheckBox>
#include <QComboBox>

using namespace stelovir;
using stelovir::testing::FormFixture;

namespace {
// The enabled state of Text4 to Text6 (all alike), Combo2, Label10 and Text7.
QString enabled_states(const FormFixture& f) {
    // One digit for each control, in the order of the list below. The expected strings in the
    // table use the same order, so a change here has to be made there too.
    QString states;
    for (const char* name : {"Text4", "Text5", "Text6", "Combo2", "Label10", "Text7"})
        states += f.control(name)->isEnabled() ? '1' : '0';
    return states;
}
} // namespace

// Each test starts from a new window, works the check boxes and lists through the fixture and
// compares which controls are enabled, which values are stored and how often the picture was
// redrawn. The boxes begin disabled, so tests that enter values tick the option first.
class FormOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void enable_rules_data();
    void enable_rules();
    void error_fields_data();
    void error_fields();
    void target_speed_redraws_without_a_test();
    void ticking_the_band_draws_over_the_picture();
    void reticle_choice_shows_its_picture_data();
    void reticle_choice_shows_its_picture();
    void typing_a_reticle_name_changes_nothing_until_a_redraw();
};

// Check1 governs the three error boxes and Check2 the target list. The target's speed and its
// label need Check2 and a target other than the circle. The carrier rows show that the choice
// survives while the marker is off: ticking it again gives 000111 without a new pick.
void FormOptionsTest::enable_rules_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("enabled"); // Text4, Text5, Text6, Combo2, Label10, Text7
    QTest::newRow("start-up") << QStringList{} << "000000";
    QTest::newRow("band on") << QStringList{"Check1"} << "111000";
    QTest::newRow("band on and off") << QStringList{"Check1", "Check1"} << "000000";
    QTest::newRow("marker on, circle") << QStringList{"Check2"} << "000100";
    QTest::newRow("marker on, tank") << QStringList{"Check2", "Танк Т-34"} << "000111";
    QTest::newRow("tank, then circle") << QStringList{"Check2", "Танк Т-34", "Круг"} << "000100";
    QTest::newRow("carrier, marker off")
        << QStringList{"Check2", "Авианосец Акаги", "Check2"} << "000000";
    QTest::newRow("carrier, marker off and on")
        << QStringList{"Check2", "Авианосец Акаги", "Check2", "Check2"} << "000111";
    QTest::newRow("both boxes") << QStringList{"Check1", "Check2", "Танк Т-34"} << "111111";
}

void FormOptionsTest::enable_rules() {
    QFETCH(QStringList, actions);
    FormFixture f;
    for (const QString& action : actions) {
        // Actions beginning with "Check" name a box to click; anything else is an entry of the
        // target list. They run in order, as a later one may undo an earlier one.
        if (action.startsWith("Check"))
            f.click(qPrintable(action));
        else
            f.pick("Combo2", action);
    }
    QTEST(enabled_states(f), "enabled");
    QVERIFY(f.messages.empty());
}

// Acceptance reaches past the limit named in the message: 100.5 and 10.9 pass, while 101 and 11
// are refused. Text that is no number is accepted and counts as zero, unlike in the three main
// inputs.
void FormOptionsTest::error_fields_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message"); // empty when accepted
    QTest::addColumn<double>("member");   // the member's value afterwards
    const QString hundred = "Диапазон значений от 0 до 100";
    const QString ten = "Диапазон значений от 0 до 10";
    QTest::newRow("height error letters") << "Text4"
                                          << "abc"
                                          << "" << 0.0;
    QTest::newRow("height error 100.5") << "Text4"
                                        << "100.5"
                                        << "" << 100.5;
    QTest::newRow("height error 101") << "Text4"
                                      << "101" << hundred << 0.0;
    QTest::newRow("height error negative") << "Text4"
                                           << "-1" << hundred << 0.0;
    // Angles are stored in radians, so 10.9 degrees becomes about 0.19.
    QTest::newRow("angle error 10.9") << "Text5"
                                      << "10.9"
                                      << "" << 10.9 * single_pi / 180;
    QTest::newRow("angle error 11") << "Text5"
                                    << "11" << ten << 0.0;
    QTest::newRow("angle error letters") << "Text5"
                                         << "x"
                                         << "" << 0.0;
    QTest::newRow("speed error 100.5") << "Text6"
                                       << "100.5"
                                       << "" << 100.5;
    // Rounded to single precision before the test: this becomes 101.
    QTest::newRow("speed error rounds to 101") << "Text6"
                                               << "100.999999999" << hundred << 0.0;
    // 1e39 fits a double but not single precision, whose largest value is about 3.4e38, and it is
    // refused with the ordinary range message.
    QTest::newRow("speed error too large") << "Text6"
                                           << "1e39" << hundred << 0.0;
    QTest::newRow("speed error letters") << "Text6"
                                         << "км"
                                         << "" << 0.0;
}

void FormOptionsTest::error_fields() {
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QFETCH(double, member);
    FormFixture f;
    // Enables the error boxes. The count is taken after it, so that the click has no part in the
    // result.
    f.click("Check1");
    const int before = f.form->redraw_count();
    f.paste(qPrintable(box), value);
    if (message.isEmpty()) {
        QVERIFY(f.messages.empty());
        // An accepted text stays as it was entered, so "abc" remains in the box although the
        // stored error is zero.
        QCOMPARE(f.text(qPrintable(box)), value);
        QCOMPARE(f.form->redraw_count(), before + 1);
    } else {
        QCOMPARE(f.messages.size(), std::size_t{1});
        QCOMPARE(f.messages[0].text, message);
        QCOMPARE(f.messages[0].title, QString("Ошибка ввода данных"));
        QCOMPARE(f.messages[0].icon, MessageIcon::Error);
        QCOMPARE(f.text(qPrintable(box)), QString("0"));
        QCOMPARE(f.form->redraw_count(), before + 1); // only the put-back "0" draws
    }
    const SightState& s = f.state();
    // The speed error is widened for the comparison. The accepted 100.5 has an exact single
    // precision value, so nothing is lost.
    const double actual = box == "Text4"   ? s.err_height
                          : box == "Text5" ? s.err_angle
                                           : double(s.err_speed);
    QCOMPARE(actual, member);
}

// This box has no range: a negative, an overflowing, a non-numeric and an empty text each cause
// one redraw and no message.
void FormOptionsTest::target_speed_redraws_without_a_test() {
    FormFixture f;
    // Both steps are needed, since the speed box is enabled only with the marker on and a target
    // other than the circle.
    f.click("Check2");
    f.pick("Combo2", "Танк Т-34");
    for (const char* speed : {"36", "-1e300", "1e309", "abc", ""}) {
        const int before = f.form->redraw_count();
        f.paste("Text7", speed);
        QCOMPARE(f.form->redraw_count(), before + 1);
    }
    QVERIFY(f.messages.empty());
}

void FormOptionsTest::ticking_the_band_draws_over_the_picture() {
    // With no errors both marks lie on the aim row, 66.6 mm down; the plus
    // signs' upright strokes stand 9.17 mm either side of the centre, 1.5 mm
    // above that row, clear of the aim mark's forks. Blue masks the face
    // colour to (0, 0, 216), in the kept picture and at a screen's density.
    FormFixture f;
    auto* view = f.control<BombSightView>("bomb_sight");
    // A ratio of 1 reads the picture the form keeps, and any other asks the view for one drawn at
    // that density. The mask drops the alpha byte, so just the colours are compared.
    const auto pixel_at = [&](double ratio, double x_mm, double y_mm) {
        const double px_per_mm = ratio * 96 / 25.4;
        const QImage& picture = ratio == 1 ? f.form->picture() : view->picture_at(ratio);
        return picture.pixel(static_cast<int>(x_mm * px_per_mm),
                             static_cast<int>(y_mm * px_per_mm)) &
               0xFFFFFF;
    };
    const QRgb face = qRgb(236, 233, 216) & 0xFFFFFF;
    const QRgb blue_on_face = qRgb(0, 0, 216) & 0xFFFFFF;
    // Samples one point on each upright stroke, left and right of the centre, at 66.6 - 1.5 = 65.1
    // mm down.
    const auto strokes = [&](double ratio) {
        return QList<QRgb>{pixel_at(ratio, 44 - 9.17, 65.1), pixel_at(ratio, 44 + 9.17, 65.1)};
    };
    // The spots must be bare beforehand, or the blue found later could have been there all along.
    for (const double ratio : {1.0, 2.0})
        QCOMPARE(strokes(ratio), (QList<QRgb>{face, face}));

    const int before = f.form->redraw_count();
    f.click("Check1");
    QVERIFY(f.control<QCheckBox>("Check1")->isChecked());
    QCOMPARE(f.form->redraw_count(), before); // drawn over, not redrawn
    for (const double ratio : {1.0, 2.0})
        QCOMPARE(strokes(ratio), (QList<QRgb>{blue_on_face, blue_on_face}));

    // Marks drawn over a picture cannot be lifted off again, so turning the band off costs one
    // full redraw.
    f.click("Check1");
    QCOMPARE(f.form->redraw_count(), before + 1);
    for (const double ratio : {1.0, 2.0})
        QCOMPARE(strokes(ratio), (QList<QRgb>{face, face}));
}

void FormOptionsTest::reticle_choice_shows_its_picture_data() {
    QTest::addColumn<QString>("reticle");
    QTest::addColumn<QString>("visible");
    QTest::newRow("Revi") << "Revi"
                          << "Picture1";
    QTest::newRow("MK3") << "MK3"
                         << "Picture2";
    QTest::newRow("MK8") << "MK8"
                         << "Picture3";
    QTest::newRow("Тип 89") << "Тип 89"
                            << "Picture4";
}

// Picking an entry shows its picture and hides the other three.
void FormOptionsTest::reticle_choice_shows_its_picture() {
    QFETCH(QString, reticle);
    QFETCH(QString, visible);
    FormFixture f;
    // A child of a window that is not shown counts as invisible, so the checks need the form on
    // screen.
    f.form->show();
    // Before the first pick all four pictures are visible; the choice takes effect when an entry
    // is picked.
    for (const char* name : {"Picture1", "Picture2", "Picture3", "Picture4"})
        QVERIFY(f.control(name)->isVisible());
    const int before = f.form->redraw_count();
    // The second pick repeats the entry already chosen: it must redraw again and leave the same
    // picture visible.
    for (int twice = 0; twice < 2; ++twice) {
        f.pick("Combo1", reticle);
        for (const char* name : {"Picture1", "Picture2", "Picture3", "Picture4"})
            QCOMPARE(f.control(name)->isVisible(), visible == name);
    }
    QCOMPARE(f.form->redraw_count(), before + 2);
}

// The list can be typed into, and typed text alters the current text without counting as a pick.
void FormOptionsTest::typing_a_reticle_name_changes_nothing_until_a_redraw() {
    FormFixture f;
    f.form->show();
    // Starts from another reticle, so that a wrong reaction to the typed "Revi" would show as a
    // change of picture.
    f.pick("Combo1", "MK3");
    const int before = f.form->redraw_count();
    auto* combo = f.control<QComboBox>("Combo1");
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "Revi");
    // Return completes the entry, and even that must not draw.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(combo->currentText(), QString("Revi"));
    QCOMPARE(f.form->redraw_count(), before);
    QVERIFY(f.control("Picture2")->isVisible());
    QVERIFY(!f.control("Picture1")->isVisible());
}

QTEST_MAIN(FormOptionsTest)
#include "test_form_options.moc"
