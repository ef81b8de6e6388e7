// Nanoseconds per forward and inverse call of the plane projections and grid
// references: transverse Mercator (UTM), ETRS-LAEA, ETRS-LCC, MGRS and GEOREF.

#include "bench/bench_support.h"

#include "core/etrs_laea.h"
#include "core/etrs_lcc.h"
#include "core/georef.h"
#include "core/mgrs.h"
#include "core/transverse_mercator.h"

#include <string>

namespace {

using zx::bench::kDeg;
using zx::bench::MeasureCall;

void TransverseMercatorForward(benchmark::State& state)
{
    // The zone string is declared outside the lambda, so every call is handed the same string.
    std::string zoneText;
    MeasureCall<2>(
        state,
        [&zoneText](long double& e, long double& n, long double lat, long double lon) {
            zx::GeographicToTransverseMercator(1, 0, e, lat, lon, n, zoneText);
        },
        50.0755L, 14.4378L);
}
BENCHMARK(TransverseMercatorForward);

void TransverseMercatorInverse(benchmark::State& state)
{
    // The easting and northing here are the same ones MgrsForward starts from.
    const std::string zoneText = "33U";
    MeasureCall<2>(
        state,
        [&zoneText](long double& lat, long double& lon, long double e, long double n) {
            zx::TransverseMercatorToGeographic(zoneText, 1, lat, e, n, lon);
        },
        459772.016L, 5547176.551L);
}
BENCHMARK(TransverseMercatorInverse);

// LAEA and LCC get latitude and longitude scaled by kDeg, whereas the transverse Mercator calls
// above take the degrees as written.
void LaeaForward(benchmark::State& state) { MeasureCall<2>(state, zx::Etrs89GeoToLaea, 50.0L * kDeg, 15.0L * kDeg); }
BENCHMARK(LaeaForward);

void LaeaInverse(benchmark::State& state) { MeasureCall<2>(state, zx::LaeaToEtrs89Geo, 2999718.853L, 4679200.549L); }
BENCHMARK(LaeaInverse);

void LccForward(benchmark::State& state) { MeasureCall<2>(state, zx::Etrs89GeoToLcc, 50.0L * kDeg, 15.0L * kDeg); }
BENCHMARK(LccForward);

// The latitude search: some hundred forward evaluations per call.
void LccInverse(benchmark::State& state) { MeasureCall<2>(state, zx::LccToEtrs89Geo, 2596848.660L, 4345927.878L); }
BENCHMARK(LccInverse);

void MgrsForward(benchmark::State& state)
{
    long double lat = 50.0755L * kDeg, e = 459772.016L, n = 5547176.551L;
    std::string text;
    // This is a loop of its own because the result is a string. DoNotOptimize on e before each
    // call keeps the compiler from treating the inputs as fixed and hoisting the work; the one on
    // text.data() keeps the output alive.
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
    MeasureCall<2>(
        state,
        [](long double& e, long double& n, const std::string& t) {
            // Zone and hemisphere are locals that are filled and then dropped. Only easting and
            // northing go back through the references, and the call's return value is passed on.
            int zone;
            char hemisphere;
            return zx::MgrsToUtm(t, zone, hemisphere, e, n);
        },
        text);
}
BENCHMARK(MgrsInverse);

void GeorefForward(benchmark::State& state)
{
    long double lat = 50.0755L, lon = 14.4378L;
    zx::GeorefTexts texts;
    // This follows the same pattern as MgrsForward: the input is marked as changing before each
    // call, and the first text is kept after it.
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
    MeasureCall<2>(
        state, [](long double& lat, long double& lon, const std::string& t) { return zx::GeorefToLatLon(t, lat, lon); },
        text);
}
BENCHMARK(GeorefInverse);

} // namespace
