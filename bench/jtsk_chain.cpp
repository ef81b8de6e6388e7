// Time of one ETRS89 -> S-JTSK point through the standard chain, in
// microseconds: with the correction grid by each interpolation method, and
// without the grid (offsets only).  Target: under 5 µs a point.

#include "core/etrs_jtsk.h"
#include "core/settings.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Point {
    long double lat, lon;
};

// Points spread over the republic, where every method has a value.
std::vector<Point> EtrsPoints()
{
    std::vector<Point> points;
    for (int i = 0; i < 64; ++i)
        points.push_back({48.7L + 2.1L * (i % 8) / 8, 12.6L + 6.0L * (i / 8) / 8});
    return points;
}

// GeoidInterpolation: 1 bicubic, 2 bilinear, 3 biquadratic, 0 spline.
void Etrs89ToJtskWithGrid(benchmark::State& state)
{
    zx::settings.GeoidInterpolation = static_cast<int>(state.range(0));
    const std::vector<Point> points = EtrsPoints();
    std::size_t k = 0;
    for (auto _ : state) {
        long double x, y;
        const Point& p = points[k++ % points.size()];
        zx::Etrs89ToJtsk(x, y, p.lat, p.lon, 450);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
    zx::settings = zx::Settings{};
}

void Etrs89ToJtskWithoutGrid(benchmark::State& state)
{
    const std::vector<Point> points = EtrsPoints();
    std::size_t k = 0;
    for (auto _ : state) {
        long double x, y;
        const Point& p = points[k++ % points.size()];
        zx::Etrs89ToJtskNoGrid(x, y, p.lat, p.lon, 450);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
}

} // namespace

BENCHMARK(Etrs89ToJtskWithGrid)->ArgName("method")->Arg(1)->Arg(2)->Arg(3)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Etrs89ToJtskWithoutGrid)->Unit(benchmark::kMicrosecond);
