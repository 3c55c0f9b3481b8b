// The solution right after a clear of the picture, against the same calls
// once the vector unit's upper lanes are cleared: where a wide fill leaves
// them in use, the plain floating point that follows runs many times slower.
// Both are timed in each iteration, so that the machine's drift cancels out of
// their ratio, the "slowdown". The whole redraws, which begin with the clear,
// show the effect too.
#include "raster/raster_surface.h"
#include "raster/vector_state.h"
#include "sight/sight_calc.h"
#include "support/startup_state.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace stelovir;
using Clock = std::chrono::steady_clock;

void BM_Sight_calc_after_Cls(benchmark::State& st) {
    RasterSurface surface;
    SightState s = testing::startup_state();
    constexpr int calls = 32;
    const auto burst = [&] {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i) {
            Sight_calc(s, s.drop_height, s.dive_angle, s.plane_speed);
            benchmark::DoNotOptimize(s.sight_offset);
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double after_clear = 0;
    double cleared_lanes = 0;
    for (auto _ : st) {
        surface.Cls();
        benchmark::ClobberMemory();
        const double t = burst();
        clear_vector_upper_state();
        cleared_lanes += burst();
        after_clear += t;
        st.SetIterationTime(t / calls);
    }
    st.counters["slowdown"] = after_clear / cleared_lanes;
}

} // namespace

// A fixed count: the clears between the timed bursts are not timed, and
// would make the usual run to a time last minutes.
BENCHMARK(BM_Sight_calc_after_Cls)
    ->UseManualTime()
    ->Iterations(20000)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
