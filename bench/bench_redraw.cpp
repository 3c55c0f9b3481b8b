// The cost of every drawing routine, of whole redraws and of one input step
// through the window, against the least a redraw must do: clearing the
// picture. Prints the ratios the program is held to after the table.
#include "form/form1.h"
#include "heaviest_case.h"
#include "painter_surface.h"
#include "raster/raster_surface.h"
#include "redraw/routine_table.h"
#include "redraw/sight_data.h"
#include "redraw/sight_draw.h"
#include "redraw/sight_err.h"
#include "sight/constants.h"
#include "sight/sight_calc.h"
#include "support/startup_state.h"
#include "user_measures.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace stelovir;
namespace bench = stelovir::bench;
using stelovir::testing::startup_controls;
using stelovir::testing::startup_state;

namespace {

using stelovir::bench::heaviest_controls;
using stelovir::bench::heaviest_state;

// The floor that main divides the heaviest redraw by.
void BM_Cls(benchmark::State& st) {
    RasterSurface surface;
    for (auto _ : st) {
        surface.Cls();
        // Makes the compiler assume that the picture is read here, so that it cannot drop the
        // writes as unused.
        benchmark::ClobberMemory();
    }
}

void BM_Sight_calc(benchmark::State& st) {
    SightState s = startup_state();
    for (auto _ : st) {
        Sight_calc(s, s.drop_height, s.dive_angle, s.plane_speed);
        benchmark::DoNotOptimize(s.sight_offset);
    }
}

// The surface is made once, outside the timing. Nothing clears it between iterations unless draw
// does, so a single routine keeps drawing over its own picture.
template <typename Draw> void run_on_raster(benchmark::State& st, Draw draw) {
    RasterSurface surface;
    for (auto _ : st) {
        draw(surface);
        benchmark::ClobberMemory();
    }
}

void BM_reticle(benchmark::State& st, const char* name) {
    SightState s = startup_state();
    const ReticleRoutine* reticle = find_reticle(name);
    // The return matters as much as the error, since the lambda below would follow the null
    // pointer.
    if (reticle == nullptr) {
        st.SkipWithError("no reticle of that name");
        return;
    }
    run_on_raster(st, [&](Surface& surface) { reticle->draw(s, surface); });
}

void BM_target(benchmark::State& st, const char* name, const char* speed) {
    SightState s = startup_state();
    // Worked out once before the timed loop, so its cost stays out of the target's figure.
    Sight_calc(s, s.drop_height, s.dive_angle, s.plane_speed);
    ControlView c = startup_controls();
    c.Text7 = speed;
    const TargetRoutine* target = find_target(name);
    if (target == nullptr) {
        st.SkipWithError("no target of that name");
        return;
    }
    run_on_raster(st, [&](Surface& surface) { target->draw(s, c, surface); });
}

void BM_error_band(benchmark::State& st) {
    // Only the three errors of this state are passed on: 50, 5 degrees already turned into radians
    // (about 0.087) and 50.
    SightState s = heaviest_state();
    run_on_raster(st, [&](Surface& surface) {
        sight_err(s, surface, s.err_height, s.err_angle, s.err_speed);
    });
}

void BM_caption(benchmark::State& st) {
    const ControlView c = startup_controls();
    run_on_raster(st, [&](Surface& surface) { sight_data(c, surface); });
}

void BM_startup_redraw(benchmark::State& st) {
    SightState s = startup_state();
    const ControlView c = startup_controls();
    run_on_raster(st, [&](Surface& surface) { Sight_draw(s, c, surface, s.sight_scale); });
}

void BM_heaviest_redraw(benchmark::State& st) {
    SightState s = heaviest_state();
    const ControlView c = heaviest_controls();
    run_on_raster(st, [&](Surface& surface) { Sight_draw(s, c, surface, s.sight_scale); });
}

// Makes the same Sight_draw call with the same state and controls as BM_heaviest_redraw. Only the
// surface differs, so the ratio of the two compares the surfaces alone; a change to one case must
// be made to the other.
void BM_heaviest_redraw_QPainter(benchmark::State& st) {
    SightState s = heaviest_state();
    const ControlView c = heaviest_controls();
    QImage image(sight_width_px, sight_height_px, QImage::Format_RGB32);
    bench::PainterSurface surface(image, pixels_per_mm_at_96_dpi);
    for (auto _ : st) {
        Sight_draw(s, c, surface, s.sight_scale);
        benchmark::ClobberMemory();
    }
}

// One user step through the window: the whole cascade of handlers and
// redraws, then the picture widget repainted.
template <typename Step> void run_on_window(benchmark::State& st, Step step) {
    // Messages from the form go to an empty handler, so they neither show nor wait for an answer.
    Form1 form([](const QString&, const QString&, MessageIcon) {});
    form.show();
    auto* view = form.findChild<QWidget*>(QStringLiteral("bomb_sight"));
    int i = 0;
    for (auto _ : st) {
        step(form, i++);
        // repaint paints before it returns. update would only queue the painting for an event loop
        // that does not run here, and the timing would miss it.
        view->repaint();
    }
}

void BM_window_paste_height(benchmark::State& st) {
    run_on_window(st, [](Form1& form, int i) {
        auto* text = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
        text->selectAll();
        // Inserting over the selection replaces the text, as a paste does. The values alternate,
        // 1499 first and then 1500, because putting in the same text again would change nothing.
        text->insert(i % 2 ? QStringLiteral("1500") : QStringLiteral("1499"));
    });
}

void BM_window_arrow_angle(benchmark::State& st) {
    run_on_window(st, [](Form1& form, int i) {
        auto* bar = form.findChild<QScrollBar*>(QStringLiteral("VScroll2"));
        // One step down, then one up, so the bar stays around its starting place instead of
        // running to an end where steps no longer move it.
        bar->triggerAction(i % 2 ? QAbstractSlider::SliderSingleStepAdd
                                 : QAbstractSlider::SliderSingleStepSub);
    });
}

// Keeps the median of every benchmark, in the order they ran, while the
// console shows the full table.
class MedianReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians.emplace_back(run.run_name.function_name,
                                     run.GetAdjustedRealTime() /
                                         benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9);
        // The base class prints the table, so without this call the console would show no results.
        ConsoleReporter::ReportRuns(runs);
    }

    // The median of a benchmark in nanoseconds, 0 when it did not run.
    double median(const std::string& name) const {
        for (const auto& [run, ns] : medians)
            if (run == name)
                return ns;
        return 0;
    }

    std::vector<std::pair<std::string, double>> medians; // nanoseconds
};

} // namespace

// The repetitions are what produce a median at all; without them MedianReporter would collect
// nothing and each lookup would give 0.
#define STELOVIR_BENCH(...) BENCHMARK(__VA_ARGS__)->Repetitions(7)->ReportAggregatesOnly(true)
#define STELOVIR_BENCH_CAPTURE(...)                                                                \
    BENCHMARK_CAPTURE(__VA_ARGS__)->Repetitions(7)->ReportAggregatesOnly(true)

STELOVIR_BENCH(BM_Cls);
STELOVIR_BENCH(BM_Sight_calc);
// The middle word only labels the case in the output. The quoted name is what the lookup searches
// for, so it has to match the routine table or the case is skipped with an error.
STELOVIR_BENCH_CAPTURE(BM_reticle, Revi, "Revi");
STELOVIR_BENCH_CAPTURE(BM_reticle, MK3, "MK3");
STELOVIR_BENCH_CAPTURE(BM_reticle, MK8, "MK8");
STELOVIR_BENCH_CAPTURE(BM_reticle, Type89, "Тип 89");
STELOVIR_BENCH_CAPTURE(BM_target, circle, "Круг", "0");
STELOVIR_BENCH_CAPTURE(BM_target, tank_standing, "Танк Т-34", "0");
STELOVIR_BENCH_CAPTURE(BM_target, tank_moving, "Танк Т-34", "36");
STELOVIR_BENCH_CAPTURE(BM_target, carrier_standing, "Авианосец Акаги", "0");
STELOVIR_BENCH_CAPTURE(BM_target, carrier_moving, "Авианосец Акаги", "36");
STELOVIR_BENCH(BM_error_band);
STELOVIR_BENCH(BM_caption);
STELOVIR_BENCH(BM_startup_redraw);
STELOVIR_BENCH(BM_heaviest_redraw);
STELOVIR_BENCH(BM_heaviest_redraw_QPainter);
// The unit changes only the console table; the medians are kept in nanoseconds all the same.
STELOVIR_BENCH(BM_window_paste_height)->Unit(benchmark::kMicrosecond);
STELOVIR_BENCH(BM_window_arrow_angle)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Has to come before the application object, which picks its platform plugin as it is made.
    // With offscreen the window cases need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Takes the library's own flags out of argv, so whatever is left afterwards is an unknown
    // argument and ends the run.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nMedians of this run:\n");
    for (const auto& [name, ns] : reporter.medians)
        std::printf("  %-40s %12.2f us\n", name.c_str(), ns / 1000);

    // Looked up by the names of the functions, so renaming a benchmark means changing its string
    // here too.
    const double floor = reporter.median("BM_Cls");
    const double heaviest = reporter.median("BM_heaviest_redraw");
    const double baseline = reporter.median("BM_heaviest_redraw_QPainter");
    const double paste = reporter.median("BM_window_paste_height");
    const double arrow = reporter.median("BM_window_arrow_angle");
    bool met = true;
    // A filtered run leaves some medians at 0. Leaving here avoids dividing by them, and the exit
    // status then rests on the user measures alone.
    if (floor <= 0 || heaviest <= 0 || baseline <= 0 || paste <= 0 || arrow <= 0) {
        std::printf("\nRatios need the Cls, heaviest, QPainter and window cases in the run.\n");
        return bench::measure_what_users_feel() ? 0 : 1;
    }
    const auto line = [&met](const char* what, double value, const char* unit, const char* limit,
                             bool ok) {
        met = met && ok;
        std::printf("  %-42s %9.2f %-2s  %-10s %s\n", what, value, unit, limit,
                    ok ? "ok" : "MISSED");
    };
    std::printf("\nWhat the program is held to, from these medians:\n");
    std::printf("  %-42s %12s  %-10s %s\n", "measure", "value", "limit", "verdict");
    line("heaviest redraw / Cls floor", heaviest / floor, "x", "<= 5 x", heaviest / floor <= 5);
    line("QPainter baseline / heaviest redraw", baseline / heaviest, "x", ">= 30 x",
         baseline / heaviest >= 30);
    // Printed in microseconds but compared in nanoseconds: 1e6 ns is the 1000 us of the limit.
    line("pasted height, cascade and repaint", paste / 1000, "us", "< 1000 us", paste < 1e6);
    line("angle arrow step, cascade and repaint", arrow / 1000, "us", "< 1000 us", arrow < 1e6);
    // The call stands first so that it runs even when a ratio has already missed; the other way
    // round, && would skip it.
    met = bench::measure_what_users_feel() && met;
    return met ? 0 : 1;
}
