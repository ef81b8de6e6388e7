// Cost of one sheet search: every series for one S-JTSK point, as each
// converted point pays it.

#include <benchmark/benchmark.h>

#include "sheets/sheet_finder.h"

namespace {

void FindMapSheetsPerPoint(benchmark::State& state) {
    // Points in Prague, Brno, the Šumava border and on a corner of four SMO-5 sheets.
    const long double points[][2] = {
        {1043520.0L, 743200.0L}, {1174700.0L, 586300.0L}, {1180000.0L, 800000.0L}, {1176000.0L, 587500.0L}};
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& p = points[i++ % 4];
        zx::FindMapSheets(p[0], p[1]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FindMapSheetsPerPoint)->Unit(benchmark::kMicrosecond);

} // namespace
