// Cost of the texts the hub writes for every point, apart from the numbers
// they show: the degree-minute-second texts, the six MGRS texts, the GEOREF
// texts and the geocentric coordinates ("%15.*Lf"), each over values that
// change from call to call as the points of a survey do.

#include <benchmark/benchmark.h>

#include "core/angle_text.h"
#include "core/ellipsoid.h"
#include "core/fixed_decimal.h"
#include "core/georef.h"
#include "core/mgrs.h"

#include <string>

namespace {

void DmsText(benchmark::State& state)
{
    long double angle = 49.123456789L;
    std::string text;
    for (auto _ : state) {
        zx::AssignDmsString(text, angle);
        benchmark::DoNotOptimize(text.data());
        angle += 0.0000123456789L;
    }
}
BENCHMARK(DmsText);

void MgrsSixPrecisions(benchmark::State& state)
{
    long double east = 459772.016L, north = 5547176.551L;
    zx::MgrsTextsByPrecision texts;
    for (auto _ : state) {
        zx::UtmToMgrsTexts(33, true, 50.0755L * zx::kDegToRad, east, north, texts);
        benchmark::DoNotOptimize(texts[5].data());
        east += 1.234567L;
        north += 3.456789L;
    }
}
BENCHMARK(MgrsSixPrecisions);

void GeorefFourPrecisions(benchmark::State& state)
{
    long double lat = 50.0755L, lon = 14.4378L;
    zx::GeorefTexts texts;
    for (auto _ : state) {
        zx::LatLonToGeoref(texts, lat, lon);
        benchmark::DoNotOptimize(texts[0].data());
        lat += 0.0000123456789L;
        lon += 0.0000234567891L;
    }
}
BENCHMARK(GeorefFourPrecisions);

void GeocentricNumber(benchmark::State& state)
{
    long double x = 3987654.321987654L;
    std::string text;
    for (auto _ : state) {
        text.clear();
        zx::WriteFixedDecimal(text, x, 3, 15);
        benchmark::DoNotOptimize(text.data());
        x += 1.234567891L;
    }
}
BENCHMARK(GeocentricNumber);

} // namespace
