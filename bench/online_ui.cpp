// Sorting the OpenStreetMap results as the search window does: 2,000 rows by
// their names in Czech order, the store entries moved with them.
// Target: at most 20 ms.

#include "core/czech_order.h"
#include "online/search_rows.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

zx::SearchState TwoThousandPlaces()
{
    zx::SearchState state;
    state.ResultKind = zx::kOsmKind;
    const char* names[] = {"Chotěboř", "hradec", "Žatec", "Lhota", "Horní Lhota", "Čáslav", "Šumperk", "Ústí"};
    for (int k = 0; k < 2000; ++k) {
        zx::OsmPlace place;
        place.PlaceId = std::to_string(k);
        place.DisplayName = std::string(names[k % 8]) + ", okres " + names[(k * 7) % 8] + " " + std::to_string(k % 97);
        place.Class = "place";
        place.Type = "village";
        state.Osm.Places.push_back(place);
    }
    return state;
}

void BM_SortOsmRows(benchmark::State& bench)
{
    const zx::SearchState rows = TwoThousandPlaces();
    zx::SearchState state;
    for (auto _ : bench) {
        // Each pass sorts the rows as the search left them; the copy is not the window's work.
        bench.PauseTiming();
        state = rows;
        bench.ResumeTiming();
        const std::vector<int> order = zx::SortedRowOrder(state, zx::kOsmKind, 0, zx::CzechOrderRanks);
        zx::ApplyRowOrder(state, zx::kOsmKind, order);
        benchmark::DoNotOptimize(state.Osm.Places.data());
    }
}
BENCHMARK(BM_SortOsmRows)->Unit(benchmark::kMillisecond);

} // namespace
