// Cost of the geodetic building blocks per call: geocentric forward and both
// inverses, one datum chain, one epoch step and the Gauss–Krüger pair.

#include "bench/bench_support.h"

#include "core/datum_chains.h"
#include "core/epoch_transform.h"
#include "core/gauss_kruger.h"
#include "core/geocentric.h"

namespace {

using zx::bench::kDeg;
using zx::bench::MeasureCall;

// Latitude, longitude and height in radians through kDeg; MeasureCall copies them once into its
// tuple and hides them from the optimiser before every call.
constexpr long double kLat = 50.0L * kDeg, kLon = 15.0L * kDeg, kHeight = 300;
constexpr long double kX = 3967408.370L, kY = 1063063.869L, kZ = 4862294.250L;

void GeocentricForward(benchmark::State& state) {
    // MeasureCall binds out[0..2] to the lambda's first three reference parameters and appends the
    // inputs after them, so the lambda only has to supply the ellipsoid itself.
    MeasureCall<3>(
        state,
        [](long double& x, long double& y, long double& z, long double lat, long double lon, long double h) {
            zx::GeoToXyz(zx::kBessel, x, y, z, lat, lon, h);
        },
        kLat, kLon, kHeight);
}
BENCHMARK(GeocentricForward);

void GeocentricInverseBowring(benchmark::State& state) {
    MeasureCall<3>(
        state,
        [](long double& lat, long double& lon, long double& h, long double x, long double y, long double z) {
            zx::XyzToGeoBowring(zx::kBessel, lat, lon, h, x, y, z);
        },
        kX, kY, kZ);
}
BENCHMARK(GeocentricInverseBowring);

void GeocentricInverseIterative(benchmark::State& state) {
    MeasureCall<3>(
        state,
        [](long double& lat, long double& lon, long double& h, long double x, long double y, long double z) {
            // This lambda returns the call's result, so CallKeeping passes it to DoNotOptimize
            // instead of making a void call.
            return zx::XyzToGeoIterative(zx::kBesselStoredE2, lat, lon, h, x, y, z);
        },
        kX, kY, kZ);
}
BENCHMARK(GeocentricInverseIterative);

void HelmertChainEtrs89ToBessel(benchmark::State& state) {
    // Passed directly, so Etrs89ToBesselGeo must take its three outputs first and then latitude,
    // longitude and height, the order CallKeeping calls with.
    MeasureCall<3>(state, zx::Etrs89ToBesselGeo, kLat, kLon, kHeight);
}
BENCHMARK(HelmertChainEtrs89ToBessel);

void HelmertChainWgs84ToS42(benchmark::State& state) { MeasureCall<3>(state, zx::Wgs84ToS42Geo, kLat, kLon, kHeight); }
BENCHMARK(HelmertChainWgs84ToS42);

void EpochEtrs89ToWgs84(benchmark::State& state) {
    MeasureCall<3>(
        state,
        [](long double& la, long double& lo, long double& hh, long double lat, long double lon, long double h) {
            // The epoch is a constant in the lambda, not one of the measured inputs, so it is not
            // hidden from the optimiser.
            zx::Etrs89ToWgs84AtEpoch(la, lo, hh, lat, lon, h, 2026.9L);
        },
        kLat, kLon, kHeight);
}
BENCHMARK(EpochEtrs89ToWgs84);

void GaussKrugerForward(benchmark::State& state) {
    MeasureCall<2>(
        state,
        [](long double& x, long double& y, long double lat, long double lon) {
            // Scale and convergence stay local and are not kept; only x and y reach DoNotOptimize
            // through out.
            long double scale, convergence;
            zx::KrasovskyGeoToGk(x, y, scale, lat, lon, 3, convergence);
        },
        50.0L * kDeg, 16.0L * kDeg);
}
BENCHMARK(GaussKrugerForward);

void GaussKrugerInverse(benchmark::State& state) {
    MeasureCall<2>(
        state,
        [](long double& lat, long double& lon, long double x, long double y) {
            // Zone, scale and convergence are dropped; only latitude and longitude are kept.
            long double zone, scale, convergence;
            zx::GkToKrasovskyGeo(zone, lat, lon, x, y, scale, convergence);
        },
        5541423.780L, 3571696.319L);
}
BENCHMARK(GaussKrugerInverse);

} // namespace
