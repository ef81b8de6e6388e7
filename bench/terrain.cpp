// Terrain heights from the grid file, one at a time with an open and a close
// each, and the elevation profiles that take 601 of them.

#include "bench/bench_support.h"
#include "bench/terrain_grid.h"

#include "core/neighbour_services.h"
#include "terrain/elevation_profile.h"

#include <cmath>

namespace {

using zx::bench::BenchPoint;

void SrtmHeightGeographic(benchmark::State& state)
{
    zx::bench::UseBenchTerrainGrid();
    // The flag passed matches the point set: false with the geographic points here, and true with
    // the S-JTSK points in the benchmark below.
    zx::bench::CyclePoints(state, zx::bench::RepublicGeographicPoints(), [](const BenchPoint& p) {
        long double h;
        zx::GetSrtmHeight(false, h, p.a, p.b);
        benchmark::DoNotOptimize(h);
    });
}

void SrtmHeightJtsk(benchmark::State& state)
{
    zx::bench::UseBenchTerrainGrid();
    zx::bench::CyclePoints(state, zx::bench::RepublicJtskPoints(), [](const BenchPoint& p) {
        long double h;
        zx::GetSrtmHeight(true, h, p.a, p.b);
        benchmark::DoNotOptimize(h);
    });
}

void PointProfile601(benchmark::State& state)
{
    zx::bench::UseBenchTerrainGrid();
    zx::Profile profile;
    std::string message;
    for (auto _ : state) {
        // One profile runs between (1,060,000, 700,000) and (1,040,000, 690,000), about 22.4 km
        // apart. The profile and message are reused over the passes.
        zx::ComputePointProfile(profile, message, 1060000.0L, 700000.0L, 1040000.0L, 690000.0L);
        benchmark::DoNotOptimize(profile.Average);
    }
}

void RouteProfile100Vertices(benchmark::State& state)
{
    zx::bench::UseBenchTerrainGrid();
    zx::RouteRecord route;
    route.Count = 100;
    // Vertices are numbered from 1. X falls 200 m per vertex from 1,059,800 to 1,040,000, and Y
    // swings up to 300 m either side of 700,000. Leg[k − 1] holds the length from vertex k − 1 to
    // vertex k, so Leg[1] to Leg[99] are filled.
    for (int k = 1; k <= 100; ++k) {
        route.X[k] = 1060000.0L - 200.0L * k;
        route.Y[k] = 700000.0L + 300.0L * std::sin(k * 0.3L);
        if (k > 1)
            route.Leg[k - 1] = std::hypot(route.X[k] - route.X[k - 1], route.Y[k] - route.Y[k - 1]);
    }
    zx::Profile profile;
    std::string message;
    for (auto _ : state) {
        zx::ComputeRouteProfile(profile, message, route);
        benchmark::DoNotOptimize(profile.Average);
    }
}

} // namespace

// These are registered outside the namespace; the functions are still visible here because they
// are in the same translation unit.
BENCHMARK(SrtmHeightGeographic)->Unit(benchmark::kMicrosecond);
BENCHMARK(SrtmHeightJtsk)->Unit(benchmark::kMicrosecond);
BENCHMARK(PointProfile601)->Unit(benchmark::kMillisecond);
BENCHMARK(RouteProfile100Vertices)->Unit(benchmark::kMillisecond);
