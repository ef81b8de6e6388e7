// Nanoseconds per forward and inverse call of the plane projections and grid
// references: transverse Mercator (UTM), ETRS-LAEA, ETRS-LCC, MGRS and GEOREF.

#include <benchmark/benchmark.h>

#include "core/etrs_laea.h"
#include "core/etrs_lcc.h"
#include "core/georef.h"
#include "core/mgrs.h"
#include "core/transverse_mercator.h"

#include <string>

namespace {

constexpr long double kDeg = 3.14159265358979323846264338327950288L / 180.0L;

void TransverseMercatorForward(benchmark::State& state)
{
    long double lat = 50.0755L, lon = 14.4378L;
    std::string zoneText;
    for (auto _ : state) {
        long double e, n;
        benchmark::DoNotOptimize(lat);
        zx::GeographicToTransverseMercator(1, 0, e, lat, lon, n, zoneText);
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(TransverseMercatorForward);

void TransverseMercatorInverse(benchmark::State& state)
{
    long double e = 459772.016L, n = 5547176.551L;
    const std::string zoneText = "33U";
    for (auto _ : state) {
        long double lat, lon;
        benchmark::DoNotOptimize(e);
        zx::TransverseMercatorToGeographic(zoneText, 1, lat, e, n, lon);
        benchmark::DoNotOptimize(lat);
        benchmark::DoNotOptimize(lon);
    }
}
BENCHMARK(TransverseMercatorInverse);

void LaeaForward(benchmark::State& state)
{
    long double lat = 50.0L * kDeg, lon = 15.0L * kDeg;
    for (auto _ : state) {
        long double n, e;
        benchmark::DoNotOptimize(lat);
        zx::Etrs89GeoToLaea(n, e, lat, lon);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(LaeaForward);

void LaeaInverse(benchmark::State& state)
{
    long double n = 2999718.853L, e = 4679200.549L;
    for (auto _ : state) {
        long double lat, lon;
        benchmark::DoNotOptimize(n);
        zx::LaeaToEtrs89Geo(lat, lon, n, e);
        benchmark::DoNotOptimize(lat);
        benchmark::DoNotOptimize(lon);
    }
}
BENCHMARK(LaeaInverse);

void LccForward(benchmark::State& state)
{
    long double lat = 50.0L * kDeg, lon = 15.0L * kDeg;
    for (auto _ : state) {
        long double n, e;
        benchmark::DoNotOptimize(lat);
        zx::Etrs89GeoToLcc(n, e, lat, lon);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(LccForward);

// The latitude search: some hundred forward evaluations per call.
void LccInverse(benchmark::State& state)
{
    long double n = 2596848.660L, e = 4345927.878L;
    for (auto _ : state) {
        long double lat, lon;
        benchmark::DoNotOptimize(n);
        zx::LccToEtrs89Geo(lat, lon, n, e);
        benchmark::DoNotOptimize(lat);
        benchmark::DoNotOptimize(lon);
    }
}
BENCHMARK(LccInverse);

void MgrsForward(benchmark::State& state)
{
    long double lat = 50.0755L * kDeg, e = 459772.016L, n = 5547176.551L;
    std::string text;
    for (auto _ : state) {
        benchmark::DoNotOptimize(e);
        zx::UtmToMgrs(33, 5, true, lat, e, n, text);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(MgrsForward);

void MgrsInverse(benchmark::State& state)
{
    const std::string text = "33UVR5977247176";
    for (auto _ : state) {
        int zone;
        char hemisphere;
        long double e, n;
        zx::MgrsToUtm(text, zone, hemisphere, e, n);
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(MgrsInverse);

void GeorefForward(benchmark::State& state)
{
    long double lat = 50.0755L, lon = 14.4378L;
    zx::GeorefTexts texts;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lat);
        zx::LatLonToGeoref(texts, lat, lon);
        benchmark::DoNotOptimize(texts[0].data());
    }
}
BENCHMARK(GeorefForward);

void GeorefInverse(benchmark::State& state)
{
    const std::string text = "NKQF2626804530";
    for (auto _ : state) {
        long double lat, lon;
        zx::GeorefToLatLon(text, lat, lon);
        benchmark::DoNotOptimize(lat);
        benchmark::DoNotOptimize(lon);
    }
}
BENCHMARK(GeorefInverse);

} // namespace
