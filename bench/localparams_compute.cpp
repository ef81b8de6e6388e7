// "Výpočet parametrů" as the button runs it: four estimations and the
// evaluation of every listed point through the eight chains, 200 ticked of
// 400 listed points; and the selection of identical points around a centre
// from a database the size of the national one.

#include "bench/ident_fixture.h"
#include "core/etrs_jtsk.h"
#include "localparams/ident_selection.h"
#include "localparams/local_param_computation.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

std::vector<zx::IdentPoint> ListedPoints(int n, int ticked)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> unit(-0.5, 0.5);
    std::vector<zx::IdentPoint> points;
    for (int i = 0; i < n; ++i) {
        zx::IdentPoint p;
        p.Name = std::to_string(i);
        p.X = 1045000.0L + unit(random) * 16000;
        p.Y = 740000.0L + unit(random) * 16000;
        p.H = 350;
        zx::JtskBpvToEtrs89(p.B, p.L, p.h, p.X, p.Y, p.H);
        p.B += unit(random) * 2e-7L;  // centimetres of noise
        p.L += unit(random) * 3e-7L;
        p.Tick = i < ticked;
        zx::DeriveIdentPointValues(p, 1045000.0L, 740000.0L);
        points.push_back(p);
    }
    return points;
}

void ComputeLocalParameters(benchmark::State& state)
{
    std::vector<zx::IdentPoint> list = ListedPoints(400, 200);
    const zx::IdentPoint centre = zx::CentreAt(1045000.0L, 740000.0L, 450);
    for (auto _ : state) {
        zx::LocalParamComputation computation;
        benchmark::DoNotOptimize(zx::ComputeLocalParameters(list, centre, 8, computation));
    }
}
BENCHMARK(ComputeLocalParameters)->Unit(benchmark::kMillisecond);

void SelectIdentPoints(benchmark::State& state)
{
    const std::string path = zx::bench::WriteIdentBenchFile();
    zx::IdentSearch search;
    search.Centre = zx::CentreAt(1030000.0L, 680000.0L, 450);
    search.RadiusKm = static_cast<long double>(state.range(0));
    search.LimitH = 20;
    for (auto _ : state) {
        const zx::IdentSelection selection = zx::LoadIdentPointsFromDatabase(path, search);
        benchmark::DoNotOptimize(selection.Points.size());
        state.counters["listed"] = static_cast<double>(selection.Points.size());
        state.counters["qualified"] = selection.Qualified;
    }
    std::filesystem::remove(path);
}
BENCHMARK(SelectIdentPoints)->Arg(4)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
