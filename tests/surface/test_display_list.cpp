// The display list keeps a picture's calls and draws them again elsewhere.
#include "support/call_script.h"
#include "support/recording_surface.h"
#include "surface/display_list.h"

#include <QTest>

#include <functional>

using namespace stelovir;
using namespace stelovir::testing;

namespace {

// A surface whose fill and text position are not the defaults.
void set_state(Surface& s, int style, Colour colour, float x, float y) {
    // On a RecordingSurface each of these setters is logged as a call, ahead of whatever is drawn
    // next.
    s.FillStyle(style);
    s.FillColor(colour);
    s.CurrentX(x);
    s.CurrentY(y);
}

} // namespace

class DisplayListTest : public QObject {
    Q_OBJECT
private slots:
    void replay_draws_every_call_again();
    void replay_starts_from_the_state_at_the_last_cls();
    void cls_forgets_the_calls_before_it();
    void generation_counts_every_change_of_the_picture();
};

// The replay is compared with a second surface driven by hand. Settings are recorded like drawing
// calls, so the comparison covers their order and values as well as the shapes.
void DisplayListTest::replay_draws_every_call_again() {
    DisplayList list;
    list.Cls();
    draw_every_kind_of_call(list);
    RecordingSurface replayed;
    list.replay(replayed);

    RecordingSurface direct;
    direct.Cls();
    // A replay is expected to open with Cls and then hand on style, colour, x and y in this order.
    // The values are those a new list held at its Cls.
    set_state(direct, fill_solid, colours::black, 0, 0);
    draw_every_kind_of_call(direct);
    QCOMPARE(call_texts(replayed.calls), call_texts(direct.calls));
    // The list answers reads as the surface drawn on would.
    QCOMPARE(list.FillStyle(), fill_transparent);
    // These reads come after the replay, so they also show that replaying does not disturb the
    // list's own state.
    QCOMPARE(list.FillColor(), colours::red);
    QCOMPARE(list.CurrentX(), 7.f);
    QCOMPARE(list.CurrentY(), 9.f);
}

void DisplayListTest::replay_starts_from_the_state_at_the_last_cls() {
    // The fill and text position in force at the Cls, not the later ones nor
    // the target's own, hold for the first calls of a replay.
    DisplayList list;
    set_state(list, fill_transparent, colours::bright_green, 3, 5);
    list.Cls();
    list.Print("at the kept position");
    list.Circle(20, 20, 4);
    list.FillStyle(fill_solid);
    list.FillColor(colours::red);
    list.Circle(30, 30, 4);

    // The second round shows that a replay uses nothing up: a fresh target gets the same three
    // primitives again.
    for (int round = 0; round < 2; ++round) {
        RecordingSurface target;
        // These values differ from the list's in all four settings, so a replay that leaned on the
        // target's state would print at (50, 60) and fill in solid blue. They are recorded too,
        // which is why the checks read primitives().
        set_state(target, fill_solid, colours::blue, 50, 60);
        list.replay(target);
        const auto drawn = target.primitives();
        QCOMPARE(drawn.size(), std::size_t{3});
        // A recorded Print carries the text position in force as its arguments, here the (3, 5)
        // set before the Cls.
        QCOMPARE(drawn[0].args, (std::vector<float>{3, 5}));
        QCOMPARE(drawn[1].fill_style_at_draw, fill_transparent);
        QCOMPARE(drawn[1].fill_color_at_draw, colours::bright_green);
        QCOMPARE(drawn[2].fill_style_at_draw, fill_solid);
        QCOMPARE(drawn[2].fill_color_at_draw, colours::red);
    }
}

void DisplayListTest::cls_forgets_the_calls_before_it() {
    DisplayList list;
    list.Line(1, 1, 2, 2);
    list.Print("gone");
    list.Cls();
    list.Line(3, 3, 4, 4, colours::red);
    list.Print("kept");
    RecordingSurface target;
    list.replay(target);
    const auto drawn = target.primitives();
    QCOMPARE(drawn.size(), std::size_t{2});
    QCOMPARE(drawn[0].args, (std::vector<float>{3, 3, 4, 4}));
    QCOMPARE(drawn[0].colour, colours::red);
    QCOMPARE(drawn[1].text, std::string("kept"));
}

void DisplayListTest::generation_counts_every_change_of_the_picture() {
    DisplayList list;
    std::uint64_t seen = list.generation();
    // Asking also moves the mark, so each check covers just the calls made since the one before.
    const auto changed = [&] {
        const bool moved = list.generation() != seen;
        seen = list.generation();
        return moved;
    };
    list.Cls();
    QVERIFY(changed());
    draw_every_kind_of_call(list);
    QVERIFY(changed());
    // The settings differ from what the script leaves: solid after transparent, black after red,
    // and 1 after 7 and 9. Each call is checked alone, so one that fails to move the generation
    // cannot hide behind its neighbour.
    for (const auto& call : std::initializer_list<std::function<void()>>{
             [&] { list.Line(1, 2, 3, 4); },
             [&] { list.Line(1, 2, 3, 4, colours::red); },
             [&] { list.Circle(1, 2, 3); },
             [&] { list.Arc(1, 2, 3, 0, 1); },
             [&] { list.Ellipse(1, 2, 3, 0.5f); },
             [&] { list.FillStyle(fill_solid); },
             [&] { list.FillColor(colours::black); },
             [&] { list.CurrentX(1); },
             [&] { list.CurrentY(1); },
             [&] { list.Print("x"); },
             [&] { list.Cls(); },
         }) {
        call();
        QVERIFY(changed());
    }
    // Reading and replaying leave the picture as it is.
    RecordingSurface target;
    list.replay(target);
    (void)list.FillStyle();
    (void)list.CurrentY();
    QVERIFY(!changed());
}

QTEST_APPLESS_MAIN(DisplayListTest)
#include "test_display_list.moc"
