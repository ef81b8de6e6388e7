// The suspect-point search over a database the size of the national one, as
// "Vyhledat" runs it: the whole file read, then the records screened.

#include "bench/ident_fixture.h"
#include "localparams/suspect_points.h"

#include <benchmark/benchmark.h>

namespace {

void SuspectSearchWithRead(benchmark::State& state)
{
    const std::string path = zx::bench::WriteIdentBenchFile();
    for (auto _ : state) {
        zx::IdentBinContents contents;
        zx::ReadIdentBinFile(path, contents);
        const zx::SuspectList list = zx::FindSuspectPoints(contents.records, zx::SuspectMode::Both, 10, 20, true);
        benchmark::DoNotOptimize(list.Lines.size());
    }
    std::filesystem::remove(path);
}
BENCHMARK(SuspectSearchWithRead)->Unit(benchmark::kMillisecond);

void SuspectSearchOnly(benchmark::State& state)
{
    const std::string path = zx::bench::WriteIdentBenchFile();
    zx::IdentBinContents contents;
    zx::ReadIdentBinFile(path, contents);
    for (auto _ : state) {
        const zx::SuspectList list = zx::FindSuspectPoints(contents.records, zx::SuspectMode::Both, 10, 20, true);
        benchmark::DoNotOptimize(list.Lines.size());
    }
    std::filesystem::remove(path);
}
BENCHMARK(SuspectSearchOnly)->Unit(benchmark::kMillisecond);

} // namespace
