/*
 * Runs each listed reticle through three data-driven checks on a recording surface: two drawings
 * at different centres are compared call by call, the fill settings are followed through one
 * drawing, and an all-zero state is drawn. Each check gets its rows from the slot of the same name
 * ending in _data, which QtTest runs first. Every row builds its own states and surfaces, so no
 * row depends on another.
 */
#include "reticle_check.h"

#include <QTest>

#include <cmath>

using namespace stelovir;
using namespace stelovir::testing;
using Op = SurfaceCall::Op;

// What the four reticles have in common: they follow the centre, leave the
// fill state set for themselves, and survive the all-zero start-up state.
class ReticlesTest : public QObject {
    Q_OBJECT

private slots:
    // Two rows for each reticle move the centre in opposite directions on both axes; y grows
    // downwards, so dy 25 is down.
    void centre_shift_moves_every_primitive_data() {
        QTest::addColumn<QString>("reticle");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        for (const QString& name : reticle_names()) {
            QTest::addRow("%s left down", qPrintable(name)) << name << -30 << 25;
            QTest::addRow("%s right up", qPrintable(name)) << name << 17 << -40;
        }
    }

    void centre_shift_moves_every_primitive() {
        QFETCH(QString, reticle);
        QFETCH(int, dx);
        QFETCH(int, dy);
        SightState base = reticle_state(44, 43, 20);
        SightState moved = reticle_state(44 + dx, 43 + dy, 20);
        RecordingSurface at_base;
        RecordingSurface at_moved;
        draw_reticle(reticle, base, at_base);
        draw_reticle(reticle, moved, at_moved);

        // The full call lists are compared, fill settings included, and equal lengths here make
        // the index c valid for both.
        QCOMPARE(at_moved.calls.size(), at_base.calls.size());
        for (std::size_t c = 0; c < at_base.calls.size(); ++c) {
            const SurfaceCall& was = at_base.calls[c];
            const SurfaceCall& now = at_moved.calls[c];
            const QByteArray seen = QByteArray::fromStdString(describe(now));
            QCOMPARE(now.op, was.op);
            QCOMPARE(now.style, was.style);
            QCOMPARE(now.colour, was.colour);
            QCOMPARE(now.fill_style_at_draw, was.fill_style_at_draw);
            QCOMPARE(now.args.size(), was.args.size());
            for (std::size_t i = 0; i < was.args.size(); ++i) {
                const double shift = is_x(was.op, i) ? dx : is_y(was.op, i) ? dy : 0;
                // The dx and dy of the rows are non-zero, so a shift of 0 can only mean a size or
                // an angle, which must match exactly; coordinates get a little slack for rounding.
                if (shift == 0)
                    QVERIFY2(now.args[i] == was.args[i], "size or angle changed: " + seen);
                else
                    QVERIFY2(std::abs(now.args[i] - (was.args[i] + shift)) < 1e-4,
                             "not moved with the centre: " + seen);
            }
        }
        // The stored unit and tick may depend on the scale but not on the centre, so both states
        // must end with the same pair.
        QCOMPARE(moved.revi_unit, base.revi_unit);
        QCOMPARE(moved.revi_tick, base.revi_tick);
    }

    // A filled target of the previous redraw leaves FillStyle solid and
    // FillColor green; every reticle draws its rings unfilled regardless, and
    // only the Mk VIII sets a FillColor, black, for its dot.
    void fill_state_data() {
        QTest::addColumn<QString>("reticle");
        QTest::addColumn<bool>("after_filled_target");
        for (const QString& name : reticle_names()) {
            QTest::addRow("%s fresh", qPrintable(name)) << name << false;
            QTest::addRow("%s after filled target", qPrintable(name)) << name << true;
        }
    }

    void fill_state() {
        QFETCH(QString, reticle);
        QFETCH(bool, after_filled_target);
        RecordingSurface surface;
        // A reticle that sets no FillColor must end with the colour it started from, which on a
        // fresh surface is expected to be black.
        const Colour before = after_filled_target ? colours::bright_green : colours::black;
        if (after_filled_target) {
            surface.FillStyle(fill_solid);
            surface.FillColor(colours::bright_green);
            // Drops the two calls made here, or the loop below would take them for the reticle's
            // own. The settings must outlast this, as the last check expects green for all but the
            // Mk VIII.
            surface.clear();
        }
        SightState state = reticle_state(44, 43, 20);
        draw_reticle(reticle, state, surface);

        const bool mk8 = reticle == "MK8";
        bool first_circle = true;
        for (const SurfaceCall& call : surface.calls) {
            const QByteArray seen = QByteArray::fromStdString(describe(call));
            switch (call.op) {
            case Op::Circle:
                // The dot is the Mk VIII's first circle; a second one would count as a ring and
                // have to be unfilled.
                if (mk8 && first_circle) {
                    QVERIFY2(call.fill_style_at_draw == fill_solid, "dot not filled: " + seen);
                    QVERIFY2(call.fill_color_at_draw == colours::black, "dot not black: " + seen);
                } else {
                    QVERIFY2(call.fill_style_at_draw == fill_transparent, "ring filled: " + seen);
                }
                first_circle = false;
                break;
            case Op::Line:
            case Op::Arc:
            case Op::FillStyle:
                break;
            case Op::FillColor:
                QVERIFY2(mk8, "FillColor set: " + seen);
                break;
            default:
                QFAIL("a reticle only draws and sets the fill: " + seen);
            }
        }
        QCOMPARE(surface.FillStyle(), fill_transparent);
        QCOMPARE(surface.FillColor(), mk8 ? colours::black : before);
    }

    // The redraws early in start-up run with centre and scale still zero.
    void zero_state_collapses_onto_the_origin_data() {
        QTest::addColumn<QString>("reticle");
        for (const QString& name : reticle_names())
            QTest::newRow(qPrintable(name)) << name;
    }

    void zero_state_collapses_onto_the_origin() {
        QFETCH(QString, reticle);
        SightState state = reticle_state(0, 0, 0);
        RecordingSurface surface;
        draw_reticle(reticle, state, surface);
        const auto drawn = surface.primitives();
        QVERIFY(!drawn.empty());
        for (const SurfaceCall& call : drawn) {
            const QByteArray seen = QByteArray::fromStdString(describe(call));
            // Arc angles keep their values; everything else is a place or a size.
            const std::size_t places = call.op == Op::Arc ? 3 : call.args.size();
            // An arc's centre and radius must be zero, its angles only finite. A division by the
            // zero scale would show up here as infinity or NaN.
            for (std::size_t i = 0; i < call.args.size(); ++i) {
                QVERIFY2(std::isfinite(call.args[i]), "not finite: " + seen);
                if (i < places)
                    QVERIFY2(call.args[i] == 0, "not collapsed: " + seen);
            }
        }
        QCOMPARE(state.revi_unit, 0.0);
        QCOMPARE(state.revi_tick, 0.0);
    }
};

// Creates no application object, since the drawing goes to a recording surface and needs no
// window.
QTEST_APPLESS_MAIN(ReticlesTest)
#include "test_reticles.moc"
