// Time of one grid lookup by each interpolation method, in microseconds.

#include "core/cr2005.h"
#include "core/delta_jtsk05.h"
#include "core/evrf.h"
#include "core/settings.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Point {
    long double a, b;
};

// Points spread over the republic, where every method has a value.
std::vector<Point> GeographicPoints()
{
    std::vector<Point> points;
    for (int i = 0; i < 64; ++i)
        points.push_back({48.7L + 2.1L * (i % 8) / 8, 12.6L + 6.0L * (i / 8) / 8});
    return points;
}

std::vector<Point> JtskPoints()
{
    std::vector<Point> points;
    for (int i = 0; i < 64; ++i)
        points.push_back({960000.0L + 240000.0L * (i % 8) / 8, 450000.0L + 420000.0L * (i / 8) / 8});
    return points;
}

// GeoidInterpolation: 1 bicubic, 2 bilinear, 3 biquadratic, 0 spline.
void Cr2005Lookup(benchmark::State& state)
{
    zx::settings.GeoidInterpolation = static_cast<int>(state.range(0));
    const std::vector<Point> points = GeographicPoints();
    std::size_t k = 0;
    for (auto _ : state) {
        long double N;
        const Point& p = points[k++ % points.size()];
        zx::QuasigeoidCR2005(N, p.a, p.b);
        benchmark::DoNotOptimize(N);
    }
    zx::settings = zx::Settings{};
}

void Jtsk05Lookup(benchmark::State& state)
{
    zx::settings.GeoidInterpolation = static_cast<int>(state.range(0));
    const std::vector<Point> points = JtskPoints();
    std::size_t k = 0;
    for (auto _ : state) {
        long double dX, dY;
        const Point& p = points[k++ % points.size()];
        zx::DeltaJtsk05Corrections(dX, dY, p.a, p.b);
        benchmark::DoNotOptimize(dX);
        benchmark::DoNotOptimize(dY);
    }
    zx::settings = zx::Settings{};
}

// The EVRS difference scans its whole table at every call; the table here is
// a lattice of the built-in table's size, with zero differences.
void EvrsLookup(benchmark::State& state)
{
    std::vector<zx::models::EvrsRecord> table;
    for (int i = 0; i < 2543; ++i)
        table.push_back({435000.0L + 10000.0L * (i % 48), 935000.0L + 5000.0L * (i / 48), 0});
    const std::vector<Point> points = JtskPoints();
    std::size_t k = 0;
    for (auto _ : state) {
        long double D;
        const Point& p = points[k++ % points.size()];
        zx::EvrsDifferenceAt(D, p.a, p.b, table);
        benchmark::DoNotOptimize(D);
    }
}

} // namespace

BENCHMARK(Cr2005Lookup)->ArgName("method")->Arg(1)->Arg(2)->Arg(3)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Jtsk05Lookup)->ArgName("method")->Arg(1)->Arg(2)->Arg(3)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(EvrsLookup)->Unit(benchmark::kMicrosecond);
