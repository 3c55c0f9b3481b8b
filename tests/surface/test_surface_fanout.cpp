// The fanout hands every call to each of its surfaces.
#include "support/call_script.h"
#include "support/recording_surface.h"
#include "surface/surface_fanout.h"

#include <QTest>

using namespace stelovir;
using namespace stelovir::testing;

namespace {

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
    void a_removed_surface_gets_no_more_calls();
};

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

void SurfaceFanoutTest::a_removed_surface_gets_no_more_calls() {
    RecordingSurface first;
    RecordingSurface watcher;
    RecordingSurface stranger;
    SurfaceFanout fanout(first);
    fanout.add(watcher);
    fanout.remove(first);    // the first stays: reads answer from it
    fanout.remove(stranger); // never added: nothing changes
    fanout.Line(1, 1, 2, 2);
    fanout.remove(watcher);
    fanout.Cls();
    draw_every_kind_of_call(fanout);
    QCOMPARE(watcher.calls.size(), std::size_t{1});
    QCOMPARE(first.calls.size(), 1 + drawn_directly().size());
    QVERIFY(stranger.calls.empty());
    first.CurrentY(11);
    QCOMPARE(fanout.CurrentY(), 11.f);
}

QTEST_APPLESS_MAIN(SurfaceFanoutTest)
#include "test_surface_fanout.moc"
