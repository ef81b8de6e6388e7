// Cost of the geodetic building blocks per call: geocentric forward and both
// inverses, one datum chain, one epoch step and the Gauss–Krüger pair.

#include <benchmark/benchmark.h>

#include "core/datum_chains.h"
#include "core/epoch_transform.h"
#include "core/gauss_kruger.h"
#include "core/geocentric.h"

namespace {

constexpr long double kDeg = 3.14159265358979323846264338327950288L / 180.0L;

void GeocentricForward(benchmark::State& state) {
    long double lat = 50.0L * kDeg, lon = 15.0L * kDeg, h = 300;
    for (auto _ : state) {
        long double x, y, z;
        benchmark::DoNotOptimize(lat);
        zx::GeoToXyz(zx::kBessel, x, y, z, lat, lon, h);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        benchmark::DoNotOptimize(z);
    }
}
BENCHMARK(GeocentricForward);

void GeocentricInverseBowring(benchmark::State& state) {
    long double x = 3967408.370L, y = 1063063.869L, z = 4862294.250L;
    for (auto _ : state) {
        long double lat, lon, h;
        benchmark::DoNotOptimize(x);
        zx::XyzToGeoBowring(zx::kBessel, lat, lon, h, x, y, z);
        benchmark::DoNotOptimize(lat);
        benchmark::DoNotOptimize(h);
    }
}
BENCHMARK(GeocentricInverseBowring);

void GeocentricInverseIterative(benchmark::State& state) {
    long double x = 3967408.370L, y = 1063063.869L, z = 4862294.250L;
    for (auto _ : state) {
        long double lat, lon, h;
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(zx::XyzToGeoIterative(zx::kBesselStoredE2, lat, lon, h, x, y, z));
        benchmark::DoNotOptimize(lat);
        benchmark::DoNotOptimize(h);
    }
}
BENCHMARK(GeocentricInverseIterative);

void HelmertChainEtrs89ToBessel(benchmark::State& state) {
    long double lat = 50.0L * kDeg, lon = 15.0L * kDeg, h = 300;
    for (auto _ : state) {
        long double la, lo, hh;
        benchmark::DoNotOptimize(lat);
        zx::Etrs89ToBesselGeo(la, lo, hh, lat, lon, h);
        benchmark::DoNotOptimize(la);
        benchmark::DoNotOptimize(hh);
    }
}
BENCHMARK(HelmertChainEtrs89ToBessel);

void HelmertChainWgs84ToS42(benchmark::State& state) {
    long double lat = 50.0L * kDeg, lon = 15.0L * kDeg, h = 300;
    for (auto _ : state) {
        long double la, lo, hh;
        benchmark::DoNotOptimize(lat);
        zx::Wgs84ToS42Geo(la, lo, hh, lat, lon, h);
        benchmark::DoNotOptimize(la);
        benchmark::DoNotOptimize(hh);
    }
}
BENCHMARK(HelmertChainWgs84ToS42);

void EpochEtrs89ToWgs84(benchmark::State& state) {
    long double lat = 50.0L * kDeg, lon = 15.0L * kDeg, h = 300;
    for (auto _ : state) {
        long double la, lo, hh;
        benchmark::DoNotOptimize(lat);
        zx::Etrs89ToWgs84AtEpoch(la, lo, hh, lat, lon, h, 2026.9L);
        benchmark::DoNotOptimize(la);
        benchmark::DoNotOptimize(hh);
    }
}
BENCHMARK(EpochEtrs89ToWgs84);

void GaussKrugerForward(benchmark::State& state) {
    long double lat = 50.0L * kDeg, lon = 16.0L * kDeg;
    for (auto _ : state) {
        long double x, y, scale, convergence;
        benchmark::DoNotOptimize(lat);
        zx::KrasovskyGeoToGk(x, y, scale, lat, lon, 3, convergence);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
}
BENCHMARK(GaussKrugerForward);

void GaussKrugerInverse(benchmark::State& state) {
    long double x = 5541423.780L, y = 3571696.319L;
    for (auto _ : state) {
        long double zone, lat, lon, scale, convergence;
        benchmark::DoNotOptimize(x);
        zx::GkToKrasovskyGeo(zone, lat, lon, x, y, scale, convergence);
        benchmark::DoNotOptimize(lat);
        benchmark::DoNotOptimize(lon);
    }
}
BENCHMARK(GaussKrugerInverse);

} // namespace
