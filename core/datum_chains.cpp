#include "core/datum_chains.h"

#include "core/ellipsoid.h"
#include "core/geocentric.h"
#include "core/helmert.h"

namespace zx {

namespace {

enum class Inverse { Bowring, Iterative };

// Height addends of the chains into Bessel and of WGS84 -> S-42.
constexpr long double kBesselAddend = 0.0023L;
constexpr long double kS42Addend = 0.002L;

template <typename Step>
void Chain(const Ellipsoid& source, Step step, const Ellipsoid& target, Inverse inverse, long double addend,
           long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
           long double h) {
    long double x, y, z;
    GeoToXyz(source, x, y, z, lat, lon, h);
    step(x, y, z, x, y, z);
    if (inverse == Inverse::Bowring)
        XyzToGeoBowring(target, latOut, lonOut, hOut, x, y, z);
    else
        XyzToGeoIterative(target, latOut, lonOut, hOut, x, y, z);
    hOut += addend;
}

} // namespace

void Wgs84ToBesselGeo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                      long double h) {
    Chain(kWgs84, HelmertWgs84ToBessel, kBessel, Inverse::Bowring, kBesselAddend, latOut, lonOut, hOut, lat, lon, h);
}

void BesselToWgs84Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                      long double h) {
    Chain(kBessel, HelmertBesselToWgs84, kWgs84, Inverse::Bowring, 0, latOut, lonOut, hOut, lat, lon, h);
}

void Wgs84ToS42Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                   long double h) {
    Wgs84ToBesselGeo(latOut, lonOut, hOut, lat, lon, h);
    BesselToS42GeoB(latOut, lonOut, hOut, latOut, lonOut, hOut);
    hOut += kS42Addend;
}

void S42ToWgs84Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                   long double h) {
    S42ToBesselGeoB(latOut, lonOut, hOut, lat, lon, h);
    BesselToWgs84Geo(latOut, lonOut, hOut, latOut, lonOut, hOut);
}

void Grs80ToWgs84Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                     long double h) {
    Chain(kGrs80, HelmertIdentity, kWgs84, Inverse::Bowring, 0, latOut, lonOut, hOut, lat, lon, h);
}

void BesselToWgs84GeoJ05(long double& latOut, long double& lonOut, long double& hOut, long double lat,
                         long double lon, long double h) {
    Chain(kBessel, HelmertBesselToWgs84J05, kGrs80, Inverse::Bowring, 0, latOut, lonOut, hOut, lat, lon, h);
}

void Wgs84ToBesselGeoJ05(long double& latOut, long double& lonOut, long double& hOut, long double lat,
                         long double lon, long double h) {
    Chain(kGrs80, HelmertWgs84ToBesselJ05, kBessel, Inverse::Bowring, kBesselAddend, latOut, lonOut, hOut, lat, lon,
          h);
}

void Etrs89ToBesselGeo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                       long double h) {
    Chain(kGrs80StoredE2, HelmertEtrs89ToBessel, kBesselStoredE2, Inverse::Iterative, 0, latOut, lonOut, hOut, lat,
          lon, h);
}

void BesselToEtrs89Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                       long double h) {
    Chain(kBesselStoredE2, HelmertBesselToEtrs89, kGrs80StoredE2, Inverse::Iterative, 0, latOut, lonOut, hOut, lat,
          lon, h);
}

void Etrs89ToBesselGeoLocal(int selector, long double& latOut, long double& lonOut, long double& hOut,
                            long double lat, long double lon, long double h) {
    const auto step = [selector](long double& xo, long double& yo, long double& zo, long double x, long double y,
                                 long double z) { HelmertLocal(selector, true, xo, yo, zo, x, y, z); };
    Chain(kGrs80StoredE2, step, kBesselStoredE2, Inverse::Iterative, 0, latOut, lonOut, hOut, lat, lon, h);
}

void BesselToEtrs89GeoLocal(int selector, long double& latOut, long double& lonOut, long double& hOut,
                            long double lat, long double lon, long double h) {
    const auto step = [selector](long double& xo, long double& yo, long double& zo, long double x, long double y,
                                 long double z) { HelmertLocal(selector, false, xo, yo, zo, x, y, z); };
    Chain(kBesselStoredE2, step, kGrs80StoredE2, Inverse::Iterative, 0, latOut, lonOut, hOut, lat, lon, h);
}

void S42ToEtrs89Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                    long double h) {
    Chain(kKrasovsky, HelmertS42ToEtrs89, kGrs80, Inverse::Bowring, 0, latOut, lonOut, hOut, lat, lon, h);
}

void Etrs89ToS42Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                    long double h) {
    Chain(kGrs80, HelmertEtrs89ToS42, kKrasovsky, Inverse::Bowring, 0, latOut, lonOut, hOut, lat, lon, h);
}

void BesselToS42GeoB(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                     long double h) {
    Chain(kBessel, HelmertBesselToS42B, kKrasovsky, Inverse::Bowring, 0, latOut, lonOut, hOut, lat, lon, h);
}

void S42ToBesselGeoB(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                     long double h) {
    Chain(kKrasovsky, HelmertS42ToBesselB, kBessel, Inverse::Bowring, 0, latOut, lonOut, hOut, lat, lon, h);
}

} // namespace zx
