// The fanout hands every call to each of its surfaces.
#include "support/call_script.h"
#include "support/recording_surface.h"
#include "surface/surface_fanout.h"

#include <QTest>

using namespace stelovir;
using namespace stelovir::testing;

namespace {

// A surface whose Print moves the text position down a line of 5 mm, as a
// drawing surface's does, and which draws nothing.
class LineFeedSurface final : public Surface {
public:
    void Cls() override {}
    void Line(float, float, float, float) override {}
    void Line(float, float, float, float, Colour) override {}
    void Circle(float, float, float) override {}
    void Arc(float, float, float, float, float) override {}
    void Ellipse(float, float, float, float) override {}
    // The move goes through move_text_position and not through the CurrentX and CurrentY setters,
    // whose calls count as settings. From (3, 4) it leads to (0, 9).
    void Print(std::string_view) override { move_text_position(0, CurrentY() + 5); }
};

// The expected texts come from the same script run straight on a surface, so they follow the
// script when it changes.
QStringList drawn_directly() {
    RecordingSurface direct;
    direct.Cls();
    draw_every_kind_of_call(direct);
    return call_texts(direct.calls);
}

} // namespace

class SurfaceFanoutTest : public QObject {
    Q_OBJECT
private slots:
    void every_surface_gets_every_call();
    void reads_answer_from_the_first_surface();
    void an_added_surface_gets_the_calls_from_then_on();
    void reads_follow_the_text_position_print_moves();
};

// The surfaces are declared before the fanout, so they are destroyed after it.
void SurfaceFanoutTest::every_surface_gets_every_call() {
    RecordingSurface first;
    RecordingSurface second;
    RecordingSurface third;
    SurfaceFanout fanout(first);
    fanout.add(second);
    fanout.add(third);
    fanout.Cls();
    draw_every_kind_of_call(fanout);
    const QStringList expected = drawn_directly();
    QCOMPARE(call_texts(first.calls), expected);
    QCOMPARE(call_texts(second.calls), expected);
    QCOMPARE(call_texts(third.calls), expected);
}

void SurfaceFanoutTest::reads_answer_from_the_first_surface() {
    RecordingSurface first;
    RecordingSurface second;
    // The settings are made before the fanout exists, so its answers must be taken over from the
    // first surface and not from calls that passed through it. The second surface differs in all
    // four values, so an answer from it would show.
    first.FillStyle(fill_transparent);
    first.FillColor(colours::red);
    first.CurrentX(3);
    first.CurrentY(4);
    second.FillStyle(fill_solid);
    second.FillColor(colours::blue);
    second.CurrentX(30);
    second.CurrentY(40);
    SurfaceFanout fanout(first);
    fanout.add(second);
    QCOMPARE(fanout.FillStyle(), fill_transparent);
    QCOMPARE(fanout.FillColor(), colours::red);
    QCOMPARE(fanout.CurrentX(), 3.f);
    QCOMPARE(fanout.CurrentY(), 4.f);
}

void SurfaceFanoutTest::an_added_surface_gets_the_calls_from_then_on() {
    RecordingSurface first;
    RecordingSurface watcher;
    SurfaceFanout fanout(first);
    fanout.Line(1, 1, 2, 2);
    // Adding hands nothing over: the watcher's log starts with the Cls below, with neither the
    // earlier Line nor a setting in front.
    fanout.add(watcher);
    fanout.Cls();
    draw_every_kind_of_call(fanout);
    QCOMPARE(call_texts(watcher.calls), drawn_directly());
    // The extra 1 is the Line made before the watcher was added.
    QCOMPARE(first.calls.size(), 1 + drawn_directly().size());
}

void SurfaceFanoutTest::reads_follow_the_text_position_print_moves() {
    LineFeedSurface first;
    RecordingSurface second;
    SurfaceFanout fanout(first);
    fanout.add(second);
    fanout.CurrentX(3);
    fanout.CurrentY(4);
    // Both surfaces stand at (3, 4) when the text arrives. Afterwards the first is at (0, 9),
    // while the second has received three calls in all: x, y and the text.
    fanout.Print("line");
    QCOMPARE(fanout.CurrentX(), 0.f);
    QCOMPARE(fanout.CurrentY(), 9.f);
    // Following the first surface hands no setting on.
    QCOMPARE(
        call_texts(second.calls),
        (QStringList{call_text({SurfaceCall::Op::CurrentX, {3}}),
                     call_text({SurfaceCall::Op::CurrentY, {4}}),
                     call_text({.op = SurfaceCall::Op::Print, .args = {3, 4}, .text = "line"})}));
}

QTEST_APPLESS_MAIN(SurfaceFanoutTest)
#include "test_surface_fanout.moc"
