// Cost of one sheet search: every series for one S-JTSK point, as each
// converted point pays it; and of the mapping-grid quadrant with its five cells.

#include <benchmark/benchmark.h>

#include "core/conversion_entries.h"
#include "core/conversion_seams.h"
#include "core/conversion_state.h"
#include "core/input_kinds.h"
#include "core/epoch_date.h"
#include "core/settings.h"
#include "sheets/kfme_quadrants.h"
#include "sheets/sheet_finder.h"
#include "sheets/sheet_state.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

// What the conversion entry hands the sheet search besides the point.
std::optional<zx::S42AtDefaultHeight> handedToSearch;

// Program state as at start, with the S-JTSK entry chosen; the sheet search
// seam only keeps what the entry hands it, so that the search runs timed.
void PrepareSearch()
{
    zx::InitEpochDates(1, 7, 2020);
    zx::settings = zx::Settings{};
    zx::conversion = zx::ConversionState{};
    zx::conversion.CurrentInput.Kind = zx::kKindJtsk;
    zx::sheetState = zx::SheetState{};
    zx::conversionSeams = zx::ConversionSeams{};
    zx::conversionSeams.FindMapSheets = [](long double, long double,
                                           const std::optional<zx::S42AtDefaultHeight>& s42) { handedToSearch = s42; };
}

// A point converted as the conversion entry does before the search, outside
// the timing; what the entry hands the search with the point.
std::optional<zx::S42AtDefaultHeight> ConvertOutsideTiming(benchmark::State& state, long double X, long double Y,
                                                           long double H)
{
    state.PauseTiming();
    zx::SheetListArray sheets;
    handedToSearch.reset();
    zx::ConvertFromJtsk(true, false, false, X, Y, H, H, sheets);
    state.ResumeTiming();
    return handedToSearch;
}

// The worst case: a point far from every point before it, so that no corner
// of any sheet has been converted yet.
void FindMapSheetsFreshPoint(benchmark::State& state)
{
    PrepareSearch();
    long double X = 1000000.0L, Y = 500000.0L;
    for (auto _ : state) {
        X = X > 1200000.0L ? X - 200000.0L + 1234.567L : X + 1234.567L;
        Y = Y > 850000.0L ? Y - 350000.0L + 3456.789L : Y + 3456.789L;
        const auto s42 = ConvertOutsideTiming(state, X, Y, 450.0L);
        state.PauseTiming();
        zx::sheetState.TopoFrames = zx::TopoFrameCache{};
        state.ResumeTiming();
        zx::FindMapSheets(X, Y, s42);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FindMapSheetsFreshPoint)->Unit(benchmark::kMicrosecond);

// A batch of a survey: points a few metres to a few hundred metres apart in an
// area of 3 × 2 km, each with its own height.
void FindMapSheetsSurveyPoint(benchmark::State& state)
{
    PrepareSearch();
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<long double>(seed >> 8) / 16777216.0L;
    };
    for (auto _ : state) {
        const long double X = 1045000.0L + 2000.0L * next(), Y = 741000.0L + 3000.0L * next();
        const auto s42 = ConvertOutsideTiming(state, X, Y, 250.0L + 60.0L * next());
        zx::FindMapSheets(X, Y, s42);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FindMapSheetsSurveyPoint)->Unit(benchmark::kMicrosecond);

// Points searched again at the same height, every corner already converted:
// what the search itself costs.  Points in Prague, Brno, the Šumava border
// and on a corner of four SMO-5 sheets.
void FindMapSheetsKnownPoint(benchmark::State& state)
{
    PrepareSearch();
    const long double points[][2] = {
        {1043520.0L, 743200.0L}, {1174700.0L, 586300.0L}, {1180000.0L, 800000.0L}, {1176000.0L, 587500.0L}};
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& p = points[i++ % 4];
        const auto s42 = ConvertOutsideTiming(state, p[0], p[1], 450.0L);
        zx::FindMapSheets(p[0], p[1], s42);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FindMapSheetsKnownPoint)->Unit(benchmark::kMicrosecond);

void ComputeKfmeQuadrantsPerPoint(benchmark::State& state) {
    zx::InitEpochDates(1, 7, 2020);
    zx::settings = zx::Settings{};
    zx::conversion = zx::ConversionState{};
    // A walk over the republic on the grid's default (Krasovsky) datum.
    long double latitude = 48.6L, longitude = 12.2L;
    for (auto _ : state) {
        zx::conversion.KrasovskyLatitude = latitude;
        zx::conversion.KrasovskyLongitude = longitude;
        zx::ComputeKfmeQuadrants();
        benchmark::DoNotOptimize(zx::conversion.KfmeCellCorners[1][1].X);
        latitude = latitude > 51.0L ? 48.6L : latitude + 0.0123L;
        longitude = longitude > 18.8L ? 12.2L : longitude + 0.0345L;
    }
}
BENCHMARK(ComputeKfmeQuadrantsPerPoint)->Unit(benchmark::kMicrosecond);

} // namespace
