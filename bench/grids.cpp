// Time of one grid lookup by each interpolation method, in microseconds.

#include "bench/bench_support.h"

#include "core/cr2005.h"
#include "core/delta_jtsk05.h"
#include "core/evrf.h"

#include <vector>

namespace {

using zx::bench::BenchPoint;

void Cr2005Lookup(benchmark::State& state)
{
    const zx::bench::GridMethodScope method(state);
    zx::bench::CyclePoints(state, zx::bench::RepublicGeographicPoints(), [](const BenchPoint& p) {
        long double N;
        zx::QuasigeoidCR2005(N, p.a, p.b);
        benchmark::DoNotOptimize(N);
    });
}

void Jtsk05Lookup(benchmark::State& state)
{
    const zx::bench::GridMethodScope method(state);
    zx::bench::CyclePoints(state, zx::bench::RepublicJtskPoints(), [](const BenchPoint& p) {
        long double dX, dY;
        zx::DeltaJtsk05Corrections(dX, dY, p.a, p.b);
        benchmark::DoNotOptimize(dX);
        benchmark::DoNotOptimize(dY);
    });
}

// The EVRS difference scans its whole table at every call; the table here is
// a lattice of the built-in table's size, with zero differences.
void EvrsLookup(benchmark::State& state)
{
    std::vector<zx::models::EvrsRecord> table;
    for (int i = 0; i < 2543; ++i)
        table.push_back({435000.0L + 10000.0L * (i % 48), 935000.0L + 5000.0L * (i / 48), 0});
    zx::bench::CyclePoints(state, zx::bench::RepublicJtskPoints(), [&table](const BenchPoint& p) {
        long double D;
        zx::EvrsDifferenceAt(D, p.a, p.b, table);
        benchmark::DoNotOptimize(D);
    });
}

} // namespace

BENCHMARK(Cr2005Lookup)->ArgName("method")->Arg(1)->Arg(2)->Arg(3)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Jtsk05Lookup)->ArgName("method")->Arg(1)->Arg(2)->Arg(3)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(EvrsLookup)->Unit(benchmark::kMicrosecond);
