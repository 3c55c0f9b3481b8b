// The live sight's steps, one call each: reading a packet of each format,
// checking a sample against the positions, and the sight for live values.
#include "live/flight_quantities.h"
#include "live/flightgear_generic.h"
#include "live/flightgear_native.h"
#include "live/live_solution.h"
#include "live/xplane_data.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace stelovir::live;

const std::string generic_line = "stelovir-1,15.5333,7718.895,7860.746,63.98046875,-22.61484718,"
                                 "-385.3726,-140.2642,289.9880,-5.0000,242.9806,0.0000,0\n";

std::vector<std::byte> native_packet() {
    std::vector<std::byte> p(native_fdm_size);
    p[3] = std::byte{24};
    p[35] = std::byte{1}; // a height above ground a little above zero
    return p;
}

std::vector<std::byte> xplane_packet() {
    std::vector<std::byte> p = {std::byte{'D'}, std::byte{'A'}, std::byte{'T'}, std::byte{'A'},
                                std::byte{'*'}};
    for (const std::int32_t index : {3, 4, 18, 20, 21}) {
        const auto put = [&p](std::uint32_t word) {
            for (int b = 0; b < 4; ++b)
                p.push_back(std::byte((word >> (8 * b)) & 0xff));
        };
        put(static_cast<std::uint32_t>(index));
        for (int i = 0; i < 8; ++i)
            put(std::bit_cast<std::uint32_t>(100.0f + float(i)));
    }
    return p;
}

void BM_read_flightgear_line(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(read_flightgear_line(generic_line));
}
BENCHMARK(BM_read_flightgear_line);

void BM_read_native_fdm(benchmark::State& state) {
    const std::vector<std::byte> packet = native_packet();
    for (auto _ : state)
        benchmark::DoNotOptimize(read_native_fdm(packet));
}
BENCHMARK(BM_read_native_fdm);

void BM_read_xplane_data(benchmark::State& state) {
    const std::vector<std::byte> packet = xplane_packet();
    for (auto _ : state)
        benchmark::DoNotOptimize(read_xplane_data(packet));
}
BENCHMARK(BM_read_xplane_data);

// One sample checked against a second of readings at 60 Hz.
void BM_flight_quantities_60hz(benchmark::State& state) {
    FlightQuantities quantities;
    Telemetry reading;
    reading.height_m = 2000;
    reading.position = {.latitude_rad = 1, .longitude_rad = -0.4, .altitude_m = 2050};
    reading.velocity = {.north = 88.4, .east = 0, .down = 88.4};
    double t = 0;
    for (auto _ : state) {
        t += 1.0 / 60;
        reading.position.latitude_rad += 88.4 / 60 / 6.38e6;
        reading.position.altitude_m -= 88.4 / 60;
        benchmark::DoNotOptimize(quantities.take(reading, t));
    }
}
BENCHMARK(BM_flight_quantities_60hz);

void BM_live_solution(benchmark::State& state) {
    const FlightValues values{.height_m = 1234.5, .angle_deg = 45.2, .speed_kmh = 451.3};
    for (auto _ : state)
        benchmark::DoNotOptimize(live_solution(values));
}
BENCHMARK(BM_live_solution);

} // namespace
