// Time of one ETRS89 -> S-JTSK point through the standard chain, in
// microseconds: with the correction grid by each interpolation method, and
// without the grid (offsets only).  Target: under 5 µs a point.

#include "bench/bench_support.h"

#include "core/etrs_jtsk.h"

namespace {

using zx::bench::BenchPoint;

void Etrs89ToJtskWithGrid(benchmark::State& state)
{
    const zx::bench::GridMethodScope method(state);
    zx::bench::CyclePoints(state, zx::bench::RepublicGeographicPoints(), [](const BenchPoint& p) {
        long double x, y;
        zx::Etrs89ToJtsk(x, y, p.a, p.b, 450);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    });
}

void Etrs89ToJtskWithoutGrid(benchmark::State& state)
{
    zx::bench::CyclePoints(state, zx::bench::RepublicGeographicPoints(), [](const BenchPoint& p) {
        long double x, y;
        zx::Etrs89ToJtskNoGrid(x, y, p.a, p.b, 450);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    });
}

} // namespace

BENCHMARK(Etrs89ToJtskWithGrid)->ArgName("method")->Arg(1)->Arg(2)->Arg(3)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Etrs89ToJtskWithoutGrid)->Unit(benchmark::kMicrosecond);
