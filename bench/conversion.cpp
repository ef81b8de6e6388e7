// Cost of one point through the conversion hub (every result of the point),
// and of a whole S-JTSK entry and a WGS84 entry that reaches the hub through
// the S-JTSK chain.  Target: at most 50 µs per point for the hub.  The S-JTSK
// entry is measured once more with the map-sheet search installed as the
// program installs it at start.

#include <benchmark/benchmark.h>

#include "core/conversion_entries.h"
#include "core/conversion_seams.h"
#include "core/conversion_hub.h"
#include "core/conversion_state.h"
#include "core/epoch_date.h"
#include "core/input_kinds.h"
#include "sheets/kfme_quadrants.h"
#include "sheets/sheet_finder.h"
#include "sheets/sheet_state.h"

namespace {

// A walk over the republic so that the grids are not read at one cell only.
struct Walk {
    long double X = 1000000.0L, Y = 500000.0L;
    void Next()
    {
        X += 1234.567L;
        Y += 3456.789L;
        if (X > 1200000.0L)
            X -= 200000.0L;
        if (Y > 850000.0L)
            Y -= 350000.0L;
    }
};

void Prepare(int kind)
{
    zx::InitEpochDates(1, 7, 2020);
    zx::conversion = zx::ConversionState{};
    zx::conversion.CurrentInput.Kind = kind;
    zx::conversion.PointHeight = 450.0L;
}

void ComputeAllOutputsPerPoint(benchmark::State& state)
{
    Prepare(zx::kKindJtsk);
    Walk walk;
    for (auto _ : state) {
        zx::ComputeAllOutputs(walk.X, walk.Y);
        benchmark::DoNotOptimize(zx::conversion.Wgs84Latitude);
        walk.Next();
    }
}
BENCHMARK(ComputeAllOutputsPerPoint)->Unit(benchmark::kMicrosecond);

void ConvertFromJtskPerPoint(benchmark::State& state)
{
    Prepare(zx::kKindJtsk);
    Walk walk;
    zx::SheetListArray sheets;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zx::ConvertFromJtsk(true, false, false, walk.X, walk.Y, 450, 450, sheets));
        walk.Next();
    }
}
BENCHMARK(ConvertFromJtskPerPoint)->Unit(benchmark::kMicrosecond);

void ConvertFromJtskWithSheetsPerPoint(benchmark::State& state)
{
    Prepare(zx::kKindJtsk);
    zx::sheetState = zx::SheetState{};
    zx::conversionSeams.FindMapSheets = zx::FindMapSheets;
    zx::conversionSeams.ComputeKfmeQuadrants = zx::ComputeKfmeQuadrants;
    Walk walk;
    zx::SheetListArray sheets;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zx::ConvertFromJtsk(true, false, false, walk.X, walk.Y, 450, 450, sheets));
        walk.Next();
    }
    zx::conversionSeams = zx::ConversionSeams{};
}
BENCHMARK(ConvertFromJtskWithSheetsPerPoint)->Unit(benchmark::kMicrosecond);

void ConvertFromGeographicWgs84PerPoint(benchmark::State& state)
{
    Prepare(zx::kKindGeoWgs84);
    zx::SheetListArray sheets;
    long double latitude = 49.1L, longitude = 13.1L;
    for (auto _ : state) {
        long double X, Y, hBessel;
        int code;
        zx::conversion.CurrentInput.Value1 = latitude;
        zx::conversion.CurrentInput.Value2 = longitude;
        benchmark::DoNotOptimize(
            zx::ConvertFromGeographic(1, false, sheets, latitude, longitude, 450, X, Y, hBessel, code));
        latitude = latitude > 50.8L ? 49.1L : latitude + 0.0123L;
        longitude = longitude > 18.5L ? 13.1L : longitude + 0.0345L;
    }
}
BENCHMARK(ConvertFromGeographicWgs84PerPoint)->Unit(benchmark::kMicrosecond);

} // namespace
