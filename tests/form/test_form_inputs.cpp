// The window at start-up and the three main inputs and the scale, driven
// through their controls.
#include "form_fixture.h"
#include "raster/raster_surface.h"
#include "redraw/sight_draw.h"
#include "sight/constants.h"
#include "support/startup_state.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <cmath>

using namespace stelovir;
using stelovir::testing::FormFixture;

namespace {
// Sets the window's boxes, bars and menus the way a user would and checks that text, bar,
// calculated state, messages and picture stay in step. A change enters through one control, passes
// to its partner control and into the SightState, and ends in a redraw or in a message with a
// value put back. Each test builds its own FormFixture, so nothing carries over from one to the
// next. Redraws are counted from a figure taken just before the action, because start-up has
// already drawn several times.
constexpr double degrees = single_pi / 180;
const QString input_error = QStringLiteral("Ошибка ввода данных");

int bar(const FormFixture& f, const char* name) {
    return f.control<QScrollBar>(name)->value();
}
} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name without the ending, which then runs once for each
// row.
class FormInputsTest : public QObject {
    Q_OBJECT
private slots:
    void startup_controls();
    void startup_state();
    void startup_focus_and_tab_order();
    void upper_arrow_cascade();
    void lowering_the_height_below_100();
    void rejections_data();
    void rejections();
    void scrolling_the_speed_out_of_range_data();
    void scrolling_the_speed_out_of_range();
    void typing_is_validated_per_keystroke();
    void pasting_a_whole_value();
    void typed_fraction_on_the_same_bar_value_is_stored_not_drawn();
    void pasted_fractions_data();
    void pasted_fractions();
    void scale_label_data();
    void scale_label();
    void dragging_changes_once_on_release();
    void dragged_scale_follows_once_a_frame();
    void context_menu_moves_the_way_it_says_data();
    void context_menu_moves_the_way_it_says();
    void tooltip_tells_the_solution_drawn();
    void startup_picture_pixels();
    void startup_picture_is_one_redraw_of_its_state();
};

// Checks what the user sees before touching anything. Later tests rely on these values as their
// starting point: height 400, angle 60, speed 440 and scale 20.
void FormInputsTest::startup_controls() {
    FormFixture f;
    QCOMPARE(f.text("Text1"), QString("400"));
    QCOMPARE(f.text("Text2"), QString("60"));
    QCOMPARE(f.text("Text3"), QString("440"));
    // These boxes belong to options that are off at start-up, so they hold a valid "0" but cannot
    // be edited.
    for (const char* name : {"Text4", "Text5", "Text6", "Text7"}) {
        QCOMPARE(f.text(name), QString("0"));
        QVERIFY(!f.box(name)->isEnabled());
    }
    QVERIFY(!f.control("Label10")->isEnabled());
    QVERIFY(!f.control("Combo2")->isEnabled());
    // The label shows five times the scale, so the starting scale of 20 reads 100.
    QCOMPARE(f.control<QLabel>("Label8")->text(), QString("100"));
    QCOMPARE(f.control<QComboBox>("Combo1")->currentText(), QString("Revi"));
    QCOMPARE(f.control<QComboBox>("Combo2")->currentText(), QString("Круг"));
    QCOMPARE(bar(f, "VScroll1"), 400);
    QCOMPARE(bar(f, "VScroll2"), 60);
    QCOMPARE(bar(f, "VScroll3"), 440);
    QCOMPARE(f.control<QScrollBar>("HScroll1")->value(), 20);
    QCOMPARE(f.form->windowTitle(), QString("Стеловир"));
    // The picture buttons tell what they do by their tooltips, to the eye and to a screen reader.
    for (const char* name :
         {"Command4", "Command5", "Command6", "Command7", "Command8", "Command9"}) {
        QVERIFY(!f.control(name)->toolTip().isEmpty());
        QCOMPARE(f.control(name)->accessibleName(), f.control(name)->toolTip());
    }
    QCOMPARE(f.control("Command5")->toolTip(), QString("Вверх"));
    QCOMPARE(f.control("Command4")->toolTip(), QString("Сохранить картинку"));
    QVERIFY(!f.control("bomb_sight")->accessibleName().isEmpty());
    QVERIFY(f.messages.empty());
}

// Checks the numbers behind the controls. QCOMPARE allows doubles a tiny relative difference, so
// the angles need not match to the last bit.
void FormInputsTest::startup_state() {
    FormFixture f;
    const SightState& s = f.state();
    QCOMPARE(s.center_x, 44);
    QCOMPARE(s.center_y, 43);
    QCOMPARE(s.sight_scale, 20.0);
    // The factor is held in single precision, so the expected value is narrowed first; the full
    // double would differ by more than the comparison of doubles allows.
    QCOMPARE(s.deg_to_rad, static_cast<float>(single_pi / 180));
    QCOMPARE(s.drop_height, 400.0);
    QCOMPARE(s.dive_angle, 60 * single_pi / 180);
    QCOMPARE(s.plane_speed, 440.0);
    QCOMPARE(s.err_height, 0.0);
    // The unit is a third of the scale, here about 6.67.
    QCOMPARE(s.revi_unit, 20.0 / 3);
    // The height, angle and speed texts, the three error boxes and the scale
    // each drew once; the scroll bars set last already hold their values.
    QCOMPARE(f.form->redraw_count(), 7);
}

void FormInputsTest::startup_focus_and_tab_order() {
    FormFixture f;
    f.form->show();
    // Keyboard focus exists only in an active window, so being shown is not enough for the checks
    // that follow.
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QCOMPARE(QApplication::focusWidget(), f.control("bomb_sight"));
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        // The key goes to whichever widget has the focus now, so each step starts where the last
        // one ended and a wrong stop fails at once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.control(name));
    }
}

// One click on the upper arrow has to reach the bar, the text and the state. The text and the bar
// set each other, so the count of one redraw shows that the change does not echo back and draw
// again.
void FormInputsTest::upper_arrow_cascade() {
    FormFixture f;
    const int before = f.form->redraw_count();
    // True raises the value: the upper arrow takes the angle from 60 to 61.
    f.arrow("VScroll2", true);
    QCOMPARE(bar(f, "VScroll2"), 61);
    QCOMPARE(f.text("Text2"), QString("61"));
    QCOMPARE(f.state().dive_angle, 61 * single_pi / 180);
    QCOMPARE(f.form->redraw_count(), before + 1);
    QVERIFY(f.messages.empty());
}

// The bar can travel below the lowest height allowed, so the limit is kept by the check on the
// value and not by the end of the bar.
void FormInputsTest::lowering_the_height_below_100() {
    FormFixture f;
    f.paste("Text1", "100");
    QCOMPARE(bar(f, "VScroll1"), 100);
    // This step takes the bar from 100 to 99, the first height refused.
    f.arrow("VScroll1", false);
    QCOMPARE(f.messages.size(), std::size_t{1});
    QCOMPARE(f.messages[0].text, QString("Диапазон значений от 100 до 3000"));
    QCOMPARE(f.messages[0].title, input_error);
    QCOMPARE(f.messages[0].icon, MessageIcon::Error);
    // What comes back is the start-up height of 400, not the 100 that was valid just before. Bar,
    // text and state must all return to it.
    QCOMPARE(bar(f, "VScroll1"), 400);
    QCOMPARE(f.text("Text1"), QString("400"));
    QCOMPARE(f.state().drop_height, 400.0);
}

// Rows stand just outside each range, with text that is no number and a number too large for a
// double (1e309). The last column is the start-up value of the box, which is what a refused entry
// is replaced with.
void FormInputsTest::rejections_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("put_back");
    const QString height = "Диапазон значений от 100 до 3000";
    const QString angle = "Диапазон значений от 1 до 90";
    const QString speed = "Диапазон значений от 100 до 700";
    QTest::newRow("height emptied") << "Text1"
                                    << "" << height << "400";
    QTest::newRow("height 99") << "Text1"
                               << "99" << height << "400";
    QTest::newRow("height 3001") << "Text1"
                                 << "3001" << height << "400";
    QTest::newRow("height letters") << "Text1"
                                    << "abc" << height << "400";
    QTest::newRow("height overflow") << "Text1"
                                     << "1e309" << height << "400";
    QTest::newRow("angle 91") << "Text2"
                              << "91" << angle << "60";
    QTest::newRow("angle 0") << "Text2"
                             << "0" << angle << "60";
    QTest::newRow("angle negative") << "Text2"
                                    << "-5" << angle << "60";
    QTest::newRow("speed 99") << "Text3"
                              << "99" << speed << "440";
    QTest::newRow("speed 701") << "Text3"
                               << "701" << speed << "440";
}

// A refused value must give one message, restore its own box and leave the other inputs alone.
void FormInputsTest::rejections() {
    QFETCH(QString, box);
    QFETCH(QString, value);
    FormFixture f;
    f.paste("Text2", "30"); // so that a put-back angle moves the bar and redraws
    f.paste(qPrintable(box), value);
    // A single message also shows that putting the value back raises no second one.
    QCOMPARE(f.messages.size(), std::size_t{1});
    QTEST(f.messages[0].text, "message");
    QCOMPARE(f.messages[0].title, input_error);
    QCOMPARE(f.messages[0].icon, MessageIcon::Error);
    QTEST(f.text(qPrintable(box)), "put_back");
    const SightState& s = f.state();
    QCOMPARE(s.drop_height, 400.0);
    // The angle was set to 30 beforehand. A refused angle goes back to 60, while a refused height
    // or speed must leave the 30 in place.
    QCOMPARE(s.dive_angle, (box == "Text2" ? 60 : 30) * single_pi / 180);
    QCOMPARE(s.plane_speed, 440.0);
    QCOMPARE(bar(f, "VScroll2"), box == "Text2" ? 60 : 30);
}

void FormInputsTest::scrolling_the_speed_out_of_range_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("raise");
    QTest::newRow("above 700") << "700" << true;
    QTest::newRow("below 100") << "100" << false;
}

void FormInputsTest::scrolling_the_speed_out_of_range() {
    QFETCH(QString, start);
    QFETCH(bool, raise);
    FormFixture f;
    // Pasting the limit itself is accepted silently; a message here would make the count below
    // two.
    f.paste("Text3", start);
    // One step leads from 700 to 701 or from 100 to 99, both out of range.
    f.arrow("VScroll3", raise);
    QCOMPARE(f.messages.size(), std::size_t{1});
    QCOMPARE(f.messages[0].text, QString("Диапазон значений от 100 до 700"));
    QCOMPARE(f.text("Text3"), QString("440"));
    QCOMPARE(bar(f, "VScroll3"), 440);
    QCOMPARE(f.state().plane_speed, 440.0);
}

// The check runs on every key, so each text passed through on the way to a value has to be valid
// by itself.
void FormInputsTest::typing_is_validated_per_keystroke() {
    FormFixture f;
    // "400" plus a key reads 4005: rejected at once, "400" put back.
    f.type("Text1", "5");
    QCOMPARE(f.messages.size(), std::size_t{1});
    QCOMPARE(f.text("Text1"), QString("400"));
    // Deleting the last digit of "60" leaves 6, a valid angle.
    f.backspace("Text2");
    QCOMPARE(bar(f, "VScroll2"), 6);
    // The key is added after the 6 that is left, giving 65.
    f.type("Text2", "5");
    QCOMPARE(bar(f, "VScroll2"), 65);
    QCOMPARE(f.state().dive_angle, 65 * single_pi / 180);
    // Still the one message from the refused 4005: neither 6 nor 65 added another.
    QCOMPARE(f.messages.size(), std::size_t{1});
}

// A paste arrives as one edit, so 1500 is checked and drawn once. Typed key by key into an empty
// box, it would first read 1 and then 15, both below the lowest height.
void FormInputsTest::pasting_a_whole_value() {
    FormFixture f;
    const int before = f.form->redraw_count();
    f.paste("Text1", "1500");
    QVERIFY(f.messages.empty());
    QCOMPARE(bar(f, "VScroll1"), 1500);
    QCOMPARE(f.state().drop_height, 1500.0);
    QCOMPARE(f.form->redraw_count(), before + 1);
}

// A fraction lasts in the box when its nearest integer is the value the bar already has. The bar
// then does not move, so nothing rewrites the text and nothing is drawn, yet the state takes the
// exact angle.
void FormInputsTest::typed_fraction_on_the_same_bar_value_is_stored_not_drawn() {
    FormFixture f;
    f.type_over("Text2", "60.");
    // Counted after "60." is in place, so that just the final 4 is measured.
    const int before = f.form->redraw_count();
    f.type("Text2", "4");
    QCOMPARE(f.text("Text2"), QString("60.4"));
    QCOMPARE(bar(f, "VScroll2"), 60);
    QCOMPARE(f.state().dive_angle, 60.4 * single_pi / 180);
    QCOMPARE(f.form->redraw_count(), before);
}

// Each value here moves its bar, and the bar writes its whole number back into the text. Halves go
// to the even neighbour: 44.5 gives 44, 12,5 gives 12 and 250.5 gives 250, while 1234.6 goes up to
// 1235.
void FormInputsTest::pasted_fractions_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("bar_value");
    QTest::addColumn<QString>("text");
    QTest::newRow("44.5 to even") << "Text2"
                                  << "44.5" << 44 << "44";
    QTest::newRow("decimal comma") << "Text2"
                                   << "12,5" << 12 << "12";
    QTest::newRow("90.4") << "Text2"
                          << "90.4" << 90 << "90";
    QTest::newRow("height fraction") << "Text1"
                                     << "1234.6" << 1235 << "1235";
    QTest::newRow("speed fraction") << "Text3"
                                    << "250.5" << 250 << "250";
    // Accepted values whose nearest integer lies past the bar's end take the end.
    QTest::newRow("height 3000.7") << "Text1"
                                   << "3000.7" << 3000 << "3000";
    QTest::newRow("angle 0.3") << "Text2"
                               << "0.3" << 1 << "1";
    QTest::newRow("angle 90.6") << "Text2"
                                << "90.6" << 90 << "90";
}

// Shows the path from text to bar and back to text, without a message on the way.
void FormInputsTest::pasted_fractions() {
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(int, bar_value);
    FormFixture f;
    f.paste(qPrintable(box), value);
    QVERIFY(f.messages.empty());
    const char* bar_name = box == "Text1" ? "VScroll1" : box == "Text2" ? "VScroll2" : "VScroll3";
    QCOMPARE(bar(f, bar_name), bar_value);
    QTEST(f.text(qPrintable(box)), "text");
    const SightState& s = f.state();
    // The state ends with the bar's whole number and not with the pasted fraction, because the
    // rewritten text is taken in again: 1234.6 is stored as 1235.
    if (box == "Text1")
        QCOMPARE(s.drop_height, double(bar_value));
    if (box == "Text2")
        QCOMPARE(s.dive_angle, bar_value * single_pi / 180);
    if (box == "Text3")
        QCOMPARE(s.plane_speed, double(bar_value));
}

void FormInputsTest::scale_label_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("label");
    QTest::newRow("1") << 1 << "5";
    QTest::newRow("7") << 7 << "35";
    QTest::newRow("40") << 40 << "200";
}

void FormInputsTest::scale_label() {
    QFETCH(int, scale);
    FormFixture f;
    f.control<QScrollBar>("HScroll1")->setValue(scale);
    QTEST(f.control<QLabel>("Label8")->text(), "label");
    QCOMPARE(f.state().sight_scale, double(scale));
    // Dividing by 3.0 keeps the fraction: a scale of 7 gives 2.33, where integer division would
    // give 2.
    QCOMPARE(f.state().revi_unit, scale / 3.0);
}

// While the thumb is held, its position moves but the bar's value does not, so heights that would
// be refused can be crossed without a message.
void FormInputsTest::dragging_changes_once_on_release() {
    FormFixture f;
    auto* bar1 = f.control<QScrollBar>("VScroll1");
    const int before = f.form->redraw_count();
    bar1->setSliderDown(true);
    // The thumb runs top to bottom, through heights below 100, and back to 151.
    for (int height = 2900; height >= 50; height -= 50)
        bar1->setSliderPosition(height);
    // 151 is no multiple of 50, so the value found after the release can come from this last
    // position alone and not from a step of the loop.
    bar1->setSliderPosition(151);
    QVERIFY(f.messages.empty());
    QCOMPARE(f.form->redraw_count(), before);
    // The release hands the thumb's position over as the value, which leads to the one check and
    // the one redraw.
    bar1->setSliderDown(false);
    QVERIFY(f.messages.empty());
    QCOMPARE(bar1->value(), 151);
    QCOMPARE(f.text("Text1"), QString("151"));
    QCOMPARE(f.form->redraw_count(), before + 1);
}

// The scale's value follows its dragged thumb: the first move shows at once,
// the moves after it within a frame of the screen together at its end.
void FormInputsTest::dragged_scale_follows_once_a_frame() {
    FormFixture f;
    auto* scale = f.control<QScrollBar>("HScroll1");
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    // The style needs the bar's range and position to work out where the thumb lies. The option is
    // filled by hand because the bar's own function for it is protected.
    QStyleOptionSlider option;
    option.initFrom(scale);
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.minimum = scale->minimum();
    option.maximum = scale->maximum();
    option.sliderPosition = option.sliderValue = scale->value();
    // The press must land on the thumb itself; in the groove beside it, it would not start a drag.
    const QPoint grab =
        scale->style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, scale)
            .center();
    const int before = f.form->redraw_count();
    // Events are delivered directly, so the call returns once the bar has handled them and no
    // timer can run between two of them. On a release the button is named as the cause but no
    // longer counted as held.
    const auto send = [&](QEvent::Type type, QPoint at) {
        QMouseEvent event(type, at, scale->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(scale, &event);
    };
    send(QEvent::MouseButtonPress, grab);
    QVERIFY(scale->isSliderDown());
    // Ten moves handed over at once, with no event handled between them.
    for (int i = 1; i <= 10; ++i)
        send(QEvent::MouseMove, grab + QPoint(4 * i, 0));
    // The thumb has already reached the end of the drag, while the value still stands at the first
    // move.
    const int last = scale->sliderPosition();
    QVERIFY(last > 24);
    QCOMPARE(f.form->redraw_count() - before, 1);
    QVERIFY(scale->value() > 20 && scale->value() < last);
    // Handles events until the delayed update arrives, for at most five seconds.
    QVERIFY(QTest::qWaitFor([&] { return scale->value() == last; }, 5000));
    // Two redraws for ten moves: one for the first, one for the other nine together.
    QCOMPARE(f.form->redraw_count() - before, 2);
    QCOMPARE(f.control<QLabel>("Label8")->text(), QString::number(5 * last));
    QCOMPARE(f.state().sight_scale, double(last));
    // Let go where it is, nothing more is drawn.
    send(QEvent::MouseButtonRelease, grab + QPoint(40, 0));
    QCOMPARE(scale->value(), last);
    QCOMPARE(f.form->redraw_count() - before, 2);
    QVERIFY(f.messages.empty());
}

// On the upright bar the top stands for the largest value, so "Top" gives 90 and "Page up" raises
// 60 to 61, a page being one step. The level bar grows to the right.
void FormInputsTest::context_menu_moves_the_way_it_says_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("value");
    // The angle starts at 60, the scale at 20.
    QTest::newRow("angle, top") << "VScroll2"
                                << "Top" << 90;
    QTest::newRow("angle, bottom") << "VScroll2"
                                   << "Bottom" << 1;
    QTest::newRow("angle, page up") << "VScroll2"
                                    << "Page up" << 61;
    QTest::newRow("angle, scroll down") << "VScroll2"
                                        << "Scroll down" << 59;
    QTest::newRow("angle, scroll here at the top") << "VScroll2"
                                                   << "Scroll here" << 90;
    QTest::newRow("scale, left edge") << "HScroll1"
                                      << "Left edge" << 1;
    QTest::newRow("scale, scroll right") << "HScroll1"
                                         << "Scroll right" << 21;
}

void FormInputsTest::context_menu_moves_the_way_it_says() {
    // This name hides the helper function bar inside the test, so the value is read through scroll
    // instead.
    QFETCH(QString, bar);
    QFETCH(QString, entry);
    FormFixture f;
    auto* scroll = f.control<QScrollBar>(qPrintable(bar));
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    // A failed check inside the timer's function leaves just that function, so this flag tells the
    // test itself whether an entry was reached.
    bool picked = false;
    // Set before the menu is opened, because the open menu holds up the sendEvent below until an
    // entry has been chosen.
    QTimer::singleShot(100, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* action : menu->actions())
            if (action->text() == entry)
                menu->setActiveAction(action);
        QVERIFY(menu->activeAction());
        picked = true;
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // The point lies close to the top left corner, which is why "Scroll here" on the angle bar
    // leads to its largest value.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            scroll->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(scroll, &event);
    QVERIFY(picked);
    QTEST(scroll->value(), "value");
}

// The tooltip describes the solution in the picture, although the state may have moved on to
// another one since.
void FormInputsTest::tooltip_tells_the_solution_drawn() {
    FormFixture f;
    const QString startup = f.form->solution_text();
    const double fall_time = f.state().fall_time;
    for (const char* part : {"3,28 с", "200,5 м", "3,38°", "23,6 мм"})
        QVERIFY2(startup.contains(QString::fromUtf8(part)), qPrintable(startup));
    // Ticking the band leaves a perturbed solution in the state; the tooltip
    // still tells the picture's own.
    f.click("Check1");
    QCOMPARE(f.form->solution_text(), startup);
    // So does a redraw with the band on, which leaves the band's last
    // solution in the state.
    f.paste("Text4", "50");
    // Makes sure the state really differs by now; otherwise the unchanged tooltip would prove
    // nothing.
    QVERIFY(f.state().fall_time != fall_time);
    QCOMPARE(f.form->solution_text(), startup);
    // A typed angle that moves no bar is not drawn, so not told either.
    f.type("Text2", ".4");
    QCOMPARE(f.form->solution_text(), startup);
    // The arrow moves the bar and so draws, and now the tooltip has to change.
    f.arrow("VScroll2", true);
    QVERIFY(f.form->solution_text() != startup);
}

void FormInputsTest::startup_picture_pixels() {
    FormFixture f;
    const QImage& picture = f.form->picture();
    QCOMPARE(picture.size(), QSize(333, 324));
    // The picture has 96 pixels to the inch, about 3.78 to the millimetre, so the centre at (44,
    // 43) mm falls on pixel (166, 162) once the fractions are cut off.
    const double px_per_mm = 96 / 25.4;
    const auto pixel_at = [&](double x_mm, double y_mm) {
        return picture.pixel(static_cast<int>(x_mm * px_per_mm),
                             static_cast<int>(y_mm * px_per_mm));
    };
    // The face colour has a grey value of 231, far above this limit, so a bare pixel cannot pass
    // for a line.
    const auto dark = [](QRgb pixel) { return qGray(pixel) < 100; };
    // The aim mark's bar: 23.6 mm below the centre, from x = 39 to 49 mm.
    const double aim_row = 43 + f.state().sight_offset;
    QVERIFY(std::fabs(aim_row - 66.63) < 0.01);
    for (double x = 39.2; x < 49; x += 0.5)
        QVERIFY2(dark(pixel_at(x, aim_row)), qPrintable(QString::number(x)));
    // Both points lie 3 mm beyond the ends of the bar and show that the row is not dark all the
    // way across.
    QVERIFY(!dark(pixel_at(36, aim_row)));
    QVERIFY(!dark(pixel_at(52, aim_row)));
    // Revi's ring of radius 20 mm about (44, 43) at 45 degrees, and nothing halfway to it.
    const auto dark_near = [&](double x_mm, double y_mm) {
        // A pixel to each side is searched as well, since rounding may put the ring's line next to
        // the computed point.
        const int cx = static_cast<int>(x_mm * px_per_mm);
        const int cy = static_cast<int>(y_mm * px_per_mm);
        for (int y = cy - 1; y <= cy + 1; ++y)
            for (int x = cx - 1; x <= cx + 1; ++x)
                if (dark(picture.pixel(x, y)))
                    return true;
        return false;
    };
    // At 45 degrees both offsets are 20 / sqrt(2), about 14.14 mm, so the first point is (58.14,
    // 28.86).
    const double on_ring = 20 / std::sqrt(2.0);
    QVERIFY(dark_near(44 + on_ring, 43 - on_ring));
    QVERIFY(dark_near(44 - on_ring, 43 + on_ring));
    QVERIFY(!dark_near(44 + on_ring / 2, 43 - on_ring / 2));
    QCOMPARE(picture.pixel(300, 300), qRgb(236, 233, 216));
}

// Load's redraws are drawn once, when it ends: the picture and the solution
// are exactly those of one redraw of the state and controls it leaves.
void FormInputsTest::startup_picture_is_one_redraw_of_its_state() {
    FormFixture f;
    // The namespace is written out because the test class has slots of the same names, which would
    // be found first.
    SightState expected = stelovir::testing::startup_state();
    RasterSurface surface;
    // Draws into a surface of its own with the state's own scale; the values of expected are
    // compared after this call, as the redraw leaves them.
    Sight_draw(expected, stelovir::testing::startup_controls(), surface, expected.sight_scale);
    QCOMPARE(f.form->picture(), surface.image());
    QCOMPARE(f.state().sight_offset, expected.sight_offset);
    QCOMPARE(f.state().fall_time, expected.fall_time);
    QCOMPARE(f.state().revi_tick, expected.revi_tick);
}

QTEST_MAIN(FormInputsTest)
#include "test_form_inputs.moc"
