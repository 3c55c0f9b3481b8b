// The form without a window: the order of its steps as the handlers nest,
// what it shows afterwards, and what a view sees at each step.
#include "inputs/form_catalogue.h"
#include "inputs/form_model.h"
#include "inputs/input_fields.h"
#include "sight/constants.h"

#include <QtTest>

#include <vector>

using namespace stelovir;

using Actions = std::vector<FormAction>;
Q_DECLARE_METATYPE(Actions)

namespace {

constexpr double degrees = single_pi / 180;

QString name_of(auto control) {
    const std::string_view name = catalogue::control_name(control);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// One step as a short word: "Text1=99" a text that changed, "Text1~400" one
// given the text it had, "VScroll1:400" a bar, "+Text4" an enabling,
// "message(Text1:99)" a message with the box's text as it shows, "redraw",
// "live" and "live-end", "Text1:out" a live value out of range and
// "Text1:in" one in range again.
QString word(const FormStep& step, const FormControls* controls) {
    return std::visit(
        [controls](const auto& s) -> QString {
            using Step = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<Step, TextShown>)
                return name_of(s.box) + (s.changed ? "=" : "~") + QString::fromStdString(s.text);
            else if constexpr (std::is_same_v<Step, BarShown>)
                return name_of(s.bar) + ":" + QString::number(s.value);
            else if constexpr (std::is_same_v<Step, LabelShown>)
                return "Label8=" + QString::fromStdString(s.text);
            else if constexpr (std::is_same_v<Step, EnablingShown>)
                return (s.enabled ? "+" : "-") + name_of(s.control);
            else if constexpr (std::is_same_v<Step, PictureShown>)
                return "Picture" + QString::number(s.picture + 1);
            else if constexpr (std::is_same_v<Step, MessageShown>) {
                const Box box = box_of(*s.field);
                return "message(" + name_of(box) +
                       (controls ? ":" + QString::fromStdString(controls->text(box)) : "") + ")";
            } else if constexpr (std::is_same_v<Step, Redrawn>)
                return "redraw";
            else if constexpr (std::is_same_v<Step, BandDrawnOver>)
                return "band";
            else if constexpr (std::is_same_v<Step, LiveShown>)
                return s.live ? "live" : "live-end";
            else if constexpr (std::is_same_v<Step, RangeShown>)
                return name_of(s.box) + (s.out_of_range ? ":out" : ":in");
            else if constexpr (std::is_same_v<Step, SaveAsked>)
                return "save";
            else if constexpr (std::is_same_v<Step, AboutAsked>)
                return "about";
            else
                return "exit";
        },
        step);
}

QString trace(const FormOutcome& outcome) {
    QStringList words;
    for (const FormStep& step : outcome.steps)
        words << word(step, nullptr);
    return words.join(' ');
}

// Writes down each step as it reaches it, with what the controls show then,
// and the height each redraw draws; a redraw leaves a mark in the members.
class TracingView final : public FormView {
public:
    void happen(const FormStep& step, SightState& state, const FormControls& controls) override {
        words << word(step, &controls);
        if (std::holds_alternative<Redrawn>(step)) {
            drawn_heights.push_back(state.drop_height);
            state.fall_time = static_cast<double>(drawn_heights.size());
        }
    }
    QStringList words;
    std::vector<double> drawn_heights;
};

} // namespace

class FormModelTest : public QObject {
    Q_OBJECT
private slots:
    void load_sets_the_start_up_values();
    void loaded_form_is_a_form_loaded();
    void steps_data();
    void steps();
    void message_shows_before_the_text_goes_back();
    void redraws_draw_into_the_members();
    void actions_leave_the_controls_data();
    void actions_leave_the_controls();
    void live_members_are_the_values_measured();
    void live_picture_out_of_range_is_the_last_in_range();
};

void FormModelTest::load_sets_the_start_up_values() {
    FormModel form;
    QCOMPARE(form.controls().text(Box::Text1), std::string("Text1"));
    QCOMPARE(form.controls().bar(Bar::HScroll1), 10);
    const FormOutcome load = form.load();
    QCOMPARE(trace(load), QString("Text1=400 VScroll1:400 Text1~400 redraw "
                                  "Text2=60 VScroll2:60 Text2~60 redraw "
                                  "Text3=440 VScroll3:440 Text3~440 redraw "
                                  "Text4=0 redraw Text5=0 redraw Text6=0 redraw "
                                  "-Text4 -Text5 -Text6 -Text7 -Label10 -Combo2 "
                                  "HScroll1:20 Label8=100 redraw"));
    const FormControls& c = form.controls();
    QCOMPARE(c.texts, (std::array<std::string, 7>{"400", "60", "440", "0", "0", "0", "0"}));
    QCOMPARE(c.bars, (std::array<int, 4>{400, 60, 440, 20}));
    QCOMPARE(c.label8, std::string("100"));
    QCOMPARE(c.lists, (std::array<std::string, 2>{"Revi", "Круг"}));
    QVERIFY(!c.ticked(Check::Check1) && !c.ticked(Check::Check2));
    for (const bool enabled : c.enabled)
        QVERIFY(!enabled);
    QVERIFY(!c.reticle_picture);
    const SightState& s = form.state();
    QCOMPARE(s.deg_to_rad, static_cast<float>(single_pi / 180));
    QCOMPARE(s.drop_height, 400.0);
    QCOMPARE(s.dive_angle, 60 * degrees);
    QCOMPARE(s.plane_speed, 440.0);
    QCOMPARE(s.sight_scale, 20.0);
    QCOMPARE(s.center_x, 44);
    QCOMPARE(s.center_y, 43);
}

void FormModelTest::loaded_form_is_a_form_loaded() {
    FormModel form;
    form.load();
    QCOMPARE(loaded_form().controls(), form.controls());
    QCOMPARE(loaded_form().state().dive_angle, form.state().dive_angle);
}

void FormModelTest::steps_data() {
    QTest::addColumn<Actions>("before");
    QTest::addColumn<FormAction>("action");
    QTest::addColumn<QString>("steps");
    const Actions none;
    // The text's handler moves the bar, whose handler writes the bar's
    // number back into the text, which runs the text's handler again.
    QTest::newRow("height pasted with a fraction")
        << none << FormAction(TextEdited{Box::Text1, "1234.6"})
        << "VScroll1:1235 Text1=1235 redraw";
    QTest::newRow("angle typed on the bar's place draws nothing")
        << none << FormAction(TextEdited{Box::Text2, "60.4"}) << "";
    QTest::newRow("height emptied is put back")
        << none << FormAction(TextEdited{Box::Text1, ""}) << "message(Text1:) Text1=400";
    QTest::newRow("angle 91 put back, restored and redrawn")
        << none << FormAction(TextEdited{Box::Text2, "91"}) << "message(Text2:91) Text2=60 redraw";
    QTest::newRow("angle arrow up")
        << none << FormAction(BarMoved{Bar::VScroll2, 61}) << "Text2=61 redraw";
    // 99 is rejected and 400 put back, whose bar move redraws inside the
    // first handler, which then redraws again.
    QTest::newRow("height bar from 100 down to 99")
        << Actions{TextEdited{Box::Text1, "100"}} << FormAction(BarMoved{Bar::VScroll1, 99})
        << "Text1=99 message(Text1:99) Text1=400 VScroll1:400 Text1~400 redraw redraw";
    QTest::newRow("speed bar above 700")
        << Actions{TextEdited{Box::Text3, "700"}} << FormAction(BarMoved{Bar::VScroll3, 701})
        << "Text3=701 message(Text3:701) Text3=440 VScroll3:440 Text3~440 redraw redraw";
    QTest::newRow("bar moved where it stands")
        << none << FormAction(BarMoved{Bar::VScroll1, 400}) << "";
    QTest::newRow("bar moved past its end stops there")
        << none << FormAction(BarMoved{Bar::VScroll2, 95}) << "VScroll2:90 Text2=90 redraw";
    QTest::newRow("scale") << none << FormAction(BarMoved{Bar::HScroll1, 7}) << "Label8=35 redraw";
    QTest::newRow("error accepted") << none << FormAction(TextEdited{Box::Text4, "50"}) << "redraw";
    QTest::newRow("error rejected")
        << none << FormAction(TextEdited{Box::Text4, "-1"}) << "message(Text4:-1) Text4=0 redraw";
    QTest::newRow("target speed") << none << FormAction(TextEdited{Box::Text7, "36"}) << "redraw";
    QTest::newRow("band ticked draws over the picture")
        << none << FormAction(BoxTicked{Check::Check1, true}) << "+Text4 +Text5 +Text6 band";
    QTest::newRow("band cleared redraws")
        << Actions{BoxTicked{Check::Check1, true}} << FormAction(BoxTicked{Check::Check1, false})
        << "-Text4 -Text5 -Text6 redraw";
    QTest::newRow("a tick that changes nothing")
        << none << FormAction(BoxTicked{Check::Check1, false}) << "";
    QTest::newRow("marker ticked on the circle")
        << none << FormAction(BoxTicked{Check::Check2, true})
        << "+Combo2 +Label10 +Text7 -Label10 -Text7 redraw";
    QTest::newRow("tank picked") << Actions{BoxTicked{Check::Check2, true}}
                                 << FormAction(EntryPicked{List::Combo2, "Танк Т-34"})
                                 << "+Label10 +Text7 redraw";
    QTest::newRow("reticle picked")
        << none << FormAction(EntryPicked{List::Combo1, "MK3"}) << "Picture2 redraw";
    QTest::newRow("reticle typed runs nothing")
        << none << FormAction(ListTextTyped{List::Combo1, "mk8"}) << "";
    QTest::newRow("a picked name that names no reticle")
        << none << FormAction(EntryPicked{List::Combo1, "mk8"}) << "redraw";
    QTest::newRow("pan") << none << FormAction(ButtonClicked{Button::Command5}) << "redraw";
    QTest::newRow("centre placed") << none << FormAction(CentrePlaced{-10, 73}) << "redraw";
    QTest::newRow("save") << none << FormAction(ButtonClicked{Button::Command4}) << "save";
    QTest::newRow("about") << none << FormAction(ButtonClicked{Button::Command3}) << "about";
    QTest::newRow("exit") << none << FormAction(ButtonClicked{Button::Command2}) << "exit";

    // Live values: shown in the boxes, the bars following without their
    // handlers, one redraw when all three are in range, never a message.
    const LiveValues dive{.height_m = 1523.68, .angle_deg = 45.0937, .speed_kmh = 449.77};
    const LiveValues high{.height_m = 3250.4, .angle_deg = 45.0937, .speed_kmh = 449.77};
    QTest::newRow("live values begin live mode")
        << none << FormAction(dive)
        << "live Text1=1524 VScroll1:1524 Text2=45.1 VScroll2:45 Text3=450 VScroll3:450 redraw";
    QTest::newRow("live values as they were, drawn again")
        << Actions{dive} << FormAction(dive) << "redraw";
    QTest::newRow("live height out of range draws nothing")
        << Actions{dive} << FormAction(high) << "Text1=3250 VScroll1:3000 Text1:out";
    QTest::newRow("live height out of range goes on")
        << Actions{dive, high} << FormAction(LiveValues{3300, 45.0937, 449.77}) << "Text1=3300";
    QTest::newRow("live height in range again")
        << Actions{dive, high} << FormAction(LiveValues{2999.6, 45.0937, 449.77})
        << "Text1=3000 Text1:in redraw";
    QTest::newRow("live, all three out of range")
        << Actions{dive} << FormAction(LiveValues{50, -3.25, 800})
        << "Text1=50 VScroll1:50 Text1:out Text2=-3.2 VScroll2:1 Text2:out Text3=800 "
           "VScroll3:800 Text3:out";
    QTest::newRow("live value near an end keeps its decimals")
        << none << FormAction(LiveValues{99.4, 60, 440})
        << "live Text1=99.4 VScroll1:99 Text2=60.0 redraw";
    QTest::newRow("live mode begun without values") << none << FormAction(LiveBegun{}) << "live";
    QTest::newRow("live mode begun twice") << Actions{LiveBegun{}} << FormAction(LiveBegun{}) << "";
    // The boxes and their bars take no user's edit; the rest works as ever.
    QTest::newRow("live: a height typed is not taken")
        << Actions{dive} << FormAction(TextEdited{Box::Text1, "900"}) << "";
    QTest::newRow("live: the angle bar moved is not taken")
        << Actions{dive} << FormAction(BarMoved{Bar::VScroll2, 30}) << "";
    QTest::newRow("live: the scale")
        << Actions{dive} << FormAction(BarMoved{Bar::HScroll1, 7}) << "Label8=35 redraw";
    QTest::newRow("live: the error boxes")
        << Actions{dive} << FormAction(TextEdited{Box::Text4, "-1"})
        << "message(Text4:-1) Text4=0 redraw";
    QTest::newRow("live: pan while out of range")
        << Actions{dive, high} << FormAction(ButtonClicked{Button::Command5}) << "redraw";
    // Ending leaves each box its last value in range, taken as typed: the
    // bar is put in place first, so the handler finds it there.
    QTest::newRow("live ended") << Actions{dive} << FormAction(LiveEnded{}) << "live-end redraw";
    QTest::newRow("live ended out of range") << Actions{dive, high} << FormAction(LiveEnded{})
                                             << "live-end Text1:in Text1=1524 VScroll1:1524 redraw";
    QTest::newRow("live ended before any value")
        << Actions{TextEdited{Box::Text2, "60.4"}, LiveBegun{}} << FormAction(LiveEnded{})
        << "live-end redraw";
    QTest::newRow("live ended with no value ever in range")
        << Actions{LiveValues{50, -3.25, 800}} << FormAction(LiveEnded{})
        << "live-end Text1:in Text1=400 VScroll1:400 Text2:in Text2=60 VScroll2:60 Text3:in "
           "Text3=440 VScroll3:440 redraw";
    QTest::newRow("live ended, not live") << none << FormAction(LiveEnded{}) << "";
    QTest::newRow("after live mode the boxes take edits")
        << Actions{dive, LiveEnded{}} << FormAction(TextEdited{Box::Text1, "900"})
        << "VScroll1:900 Text1~900 redraw";
}

void FormModelTest::steps() {
    QFETCH(Actions, before);
    QFETCH(FormAction, action);
    QFETCH(QString, steps);
    FormModel form = loaded_form();
    for (const FormAction& earlier : before)
        form.act(earlier);
    TracingView view;
    const FormOutcome outcome = form.act(action, &view);
    QCOMPARE(view.words.join(' '), steps);
    // The outcome holds the same steps the view was handed.
    QCOMPARE(outcome.steps.size(), std::size_t(view.words.size()));
    QCOMPARE(outcome.redraws(), steps.count("redraw"));
    QCOMPARE(outcome.first_message() != nullptr, steps.contains("message"));
}

void FormModelTest::message_shows_before_the_text_goes_back() {
    FormModel form = loaded_form();
    form.act(TextEdited{Box::Text1, "100"});
    TracingView view;
    form.act(BarMoved{Bar::VScroll1, 99}, &view);
    // Both redraws draw the height put back; none draws the 99 rejected.
    QCOMPARE(view.drawn_heights, (std::vector<double>{400, 400}));
    QCOMPARE(form.controls().text(Box::Text1), std::string("400"));
    QCOMPARE(form.controls().bar(Bar::VScroll1), 400);
    QCOMPARE(form.state().drop_height, 400.0);
}

void FormModelTest::redraws_draw_into_the_members() {
    FormModel form = loaded_form();
    TracingView view;
    form.act(TextEdited{Box::Text1, "1234.6"}, &view);
    QCOMPARE(form.state().fall_time, 1.0);
    form.draw(view);
    QCOMPARE(form.state().fall_time, 2.0);
    QCOMPARE(view.words.join(' '), QString("VScroll1:1235 Text1=1235 redraw redraw"));
}

void FormModelTest::actions_leave_the_controls_data() {
    QTest::addColumn<Actions>("actions");
    QTest::addColumn<QString>("texts"); // Text1 to Text7
    QTest::addColumn<QString>("bars");  // VScroll1 to VScroll3, HScroll1
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("angle_deg");
    QTest::newRow("a fraction the bar drops")
        << Actions{TextEdited{Box::Text2, "44.5"}} << "400 44 440 0 0 0 0"
        << "400 44 440 20"
        << "" << 400.0 << 44.0;
    QTest::newRow("a fraction kept on the bar's place")
        << Actions{TextEdited{Box::Text2, "60.4"}} << "400 60.4 440 0 0 0 0"
        << "400 60 440 20"
        << "" << 400.0 << 60.4;
    // The bar's handler holds the angle in degrees until it reads the box.
    QTest::newRow("angle arrow up") << Actions{BarMoved{Bar::VScroll2, 61}} << "400 61 440 0 0 0 0"
                                    << "400 61 440 20"
                                    << "" << 400.0 << 61.0;
    QTest::newRow("angle 91 restores 60")
        << Actions{TextEdited{Box::Text2, "91"}} << "400 60 440 0 0 0 0"
        << "400 60 440 20"
        << "" << 400.0 << 60.0;
    QTest::newRow("band and tank")
        << Actions{BoxTicked{Check::Check1, true}, BoxTicked{Check::Check2, true},
                   EntryPicked{List::Combo2, "Танк Т-34"}, TextEdited{Box::Text7, "-20"}}
        << "400 60 440 0 0 0 -20"
        << "400 60 440 20"
        << "Text4 Text5 Text6 Text7 Label10 Combo2" << 400.0 << 60.0;
    QTest::newRow("the circle again leaves the speed off")
        << Actions{BoxTicked{Check::Check2, true}, EntryPicked{List::Combo2, "Танк Т-34"},
                   EntryPicked{List::Combo2, "Круг"}}
        << "400 60 440 0 0 0 0"
        << "400 60 440 20"
        << "Combo2" << 400.0 << 60.0;
}

void FormModelTest::actions_leave_the_controls() {
    QFETCH(Actions, actions);
    FormModel form = loaded_form();
    for (const FormAction& action : actions)
        form.act(action);
    const FormControls& c = form.controls();
    QStringList texts, bars, enabled;
    for (const std::string& text : c.texts)
        texts << QString::fromStdString(text);
    for (const int bar : c.bars)
        bars << QString::number(bar);
    for (std::size_t i = 0; i < switchable_count; ++i)
        if (c.enabled[i])
            enabled << name_of(static_cast<Switchable>(i));
    QTEST(texts.join(' '), "texts");
    QTEST(bars.join(' '), "bars");
    QTEST(enabled.join(' '), "enabled");
    QTEST(form.state().drop_height, "height");
    QFETCH(double, angle_deg);
    QCOMPARE(form.state().dive_angle, angle_deg * degrees);
}

// The members hold the live values as measured, not as the boxes show them
// (compared exactly: QCOMPARE would allow a rounding); once live mode ends
// they hold the boxes' numbers, as typed.
void FormModelTest::live_members_are_the_values_measured() {
    FormModel form = loaded_form();
    form.act(LiveValues{.height_m = 1523.68, .angle_deg = 45.0937, .speed_kmh = 449.77});
    const SightState& s = form.state();
    QVERIFY(s.drop_height == 1523.68);
    QVERIFY(s.dive_angle == fields::dive_angle.member(45.0937));
    QVERIFY(s.plane_speed == 449.77);
    // A value out of range leaves its member, and the others take theirs.
    form.act(LiveValues{.height_m = 3250.4, .angle_deg = 30.25, .speed_kmh = 500.5});
    QVERIFY(s.drop_height == 1523.68);
    QVERIFY(s.dive_angle == fields::dive_angle.member(30.25));
    QVERIFY(s.plane_speed == 500.5);
    QCOMPARE(form.controls().live.out_of_range, (std::array<bool, 3>{true, false, false}));
    QCOMPARE(form.controls().live.accepted, (std::array<std::string, 3>{"1524", "30.2", "500"}));
    form.act(LiveEnded{});
    const FormControls& c = form.controls();
    QCOMPARE(c.texts[0] + ' ' + c.texts[1] + ' ' + c.texts[2], std::string("1524 30.2 500"));
    QCOMPARE(c.bars, (std::array<int, 4>{1524, 30, 500, 20}));
    QVERIFY(s.drop_height == 1524);
    QVERIFY(s.dive_angle == fields::dive_angle.member(30.2));
    QVERIFY(s.plane_speed == 500);
    QCOMPARE(c.live, LiveControls{});
}

// While a value is out of range the picture is drawn from the last values in
// range: the members, and the caption's text.
void FormModelTest::live_picture_out_of_range_is_the_last_in_range() {
    FormModel form = loaded_form();
    form.act(LiveValues{.height_m = 1523.68, .angle_deg = 45.0937, .speed_kmh = 449.77});
    form.act(LiveValues{.height_m = 3250.4, .angle_deg = 45.0937, .speed_kmh = 449.77});
    QCOMPARE(form.controls().text(Box::Text1), std::string("3250"));
    QCOMPARE(form.control_view().Text1, std::string("1524"));
    QCOMPARE(form.control_view().Text2, std::string("45.1"));
    TracingView view;
    form.act(ButtonClicked{Button::Command5}, &view);
    QCOMPARE(view.drawn_heights, std::vector<double>{1523.68});
    form.act(LiveEnded{});
    QCOMPARE(form.control_view().Text1, std::string("1524"));
}

QTEST_GUILESS_MAIN(FormModelTest)
#include "test_form_model.moc"
