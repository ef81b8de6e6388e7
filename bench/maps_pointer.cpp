// Cost of the map tools at one pointer movement: the status-bar read-out in
// every plane system and datum with the inside test (target 40 µs), and the
// hit test over 10,000 points (target 20 µs).

#include <benchmark/benchmark.h>

#include "core/settings.h"
#include "maps/cursor_readout.h"
#include "maps/point_hints.h"

#include <vector>

namespace {

void BM_CursorReadout(benchmark::State& state)
{
    const zx::ReadoutChoice choice{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    zx::PC pointer;
    long double y = 742000.0L;
    for (auto _ : state) {
        y += 0.25L;  // a moving pointer
        benchmark::DoNotOptimize(zx::ReadCursorPosition(1043000.0L, y, choice, true, pointer));
    }
}
// S-42 with Krasovsky and UTM with Bessel take the longest chains.
BENCHMARK(BM_CursorReadout)->Args({1, 1})->Args({2, 4})->Args({3, 3})->Args({4, 2})->Unit(benchmark::kMicrosecond);

void BM_HitTest10000(benchmark::State& state)
{
    std::vector<zx::ScreenPoint> screen;
    for (int i = 0; i < 10000; ++i)
        screen.push_back({(i * 37) % 800, (i * 53) % 600});
    int x = 0;
    for (auto _ : state) {
        x = (x + 7) % 800;
        benchmark::DoNotOptimize(zx::HitTest(x, 301, screen));
    }
}
BENCHMARK(BM_HitTest10000)->Unit(benchmark::kMicrosecond);

} // namespace
