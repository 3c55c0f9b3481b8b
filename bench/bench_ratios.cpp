// The ratios the redraw is held to, each timed within one iteration: the
// heaviest redraw against clears of the picture, and the QPainter baseline
// against the heaviest redraw. On a busy machine the benchmarks drift apart
// when each runs on its own; timed side by side, the drift cancels.
#include "heaviest_case.h"
#include "painter_surface.h"
#include "sight/sight_draw.h"
#include "surface/raster_surface.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace stelovir;
using Clock = std::chrono::steady_clock;

template <typename Work> double seconds(int times, Work work) {
    const auto start = Clock::now();
    for (int i = 0; i < times; ++i) {
        work();
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_redraw_ratios(benchmark::State& st) {
    SightState s = bench::heaviest_state();
    const ControlView c = bench::heaviest_controls();
    RasterSurface clear_only;
    RasterSurface ours;
    QImage image(sight_width_px, sight_height_px, QImage::Format_RGB32);
    bench::PainterSurface painter(image, pixels_per_mm_at_96_dpi);
    // Enough of each in a row that the caches hold its work, as when it runs
    // alone; few enough to alternate many times.
    constexpr int redraws = 40;
    constexpr int baselines = 2;
    double clears = 0;
    double heaviest = 0;
    double baseline = 0;
    for (auto _ : st) {
        clears += seconds(redraws, [&] { clear_only.Cls(); });
        const double t = seconds(redraws, [&] { Sight_draw(s, c, ours, s.sight_scale); });
        baseline += seconds(baselines, [&] { Sight_draw(s, c, painter, s.sight_scale); }) *
                    redraws / baselines;
        heaviest += t;
        st.SetIterationTime(t / redraws);
    }
    st.counters["heaviest_per_clear"] = heaviest / clears;
    st.counters["qpainter_per_heaviest"] = baseline / heaviest;
}

} // namespace

BENCHMARK(BM_redraw_ratios)
    ->UseManualTime()
    ->Iterations(100)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
