/*
 * Builds each datum change from GeoChain: geographic to geocentric on the source ellipsoid, one
 * seven-parameter step, and back to geographic on the target ellipsoid by the Bowring or the
 * iterative inverse. A fixed height addend is added on the WGS84 chains into Bessel and on WGS84
 * to S-42. Changes through a third datum run two chains in series on the same output variables.
 * The height-only functions pass the same parameters to GeoChainHeight, and the basis overloads
 * start from a precomputed GeoToXyzBasis.
 */
#include "core/datum_chains.h"

#include "core/geographic_chain.h"
#include "core/helmert.h"

namespace zx {

namespace {

// Height addends of the chains into Bessel and of WGS84 -> S-42.
constexpr long double kBesselAddend = 0.0023L;
// Added only after the Bessel to Krasovsky step of Wgs84ToS42Geo and Wgs84ToS42Height.
// S42ToWgs84Geo adds or removes no addend.
constexpr long double kS42Addend = 0.002L;

// The local sets of the selector; forward is ETRS89 -> Bessel.
void LocalChain(int selector, bool forward, long double& latOut, long double& lonOut, long double& hOut,
                long double lat, long double lon, long double h) {
    // Adapts HelmertLocal, with its selector and direction bound, to the six-argument step that
    // GeoChain takes.
    const auto step = [selector, forward](long double& xo, long double& yo, long double& zo, long double x,
                                          long double y, long double z) {
        HelmertLocal(selector, forward, xo, yo, zo, x, y, z);
    };
    // Forward runs GRS80 to Bessel, backward the reverse, both with stored e². Like
    // Etrs89ToBesselGeo, it uses the iterative inverse and no height addend.
    GeoChain(forward ? kGrs80StoredE2 : kBesselStoredE2, step, forward ? kBesselStoredE2 : kGrs80StoredE2,
             GeoInverse::Iterative, 0, latOut, lonOut, hOut, lat, lon, h);
}

} // namespace

void Wgs84ToBesselGeo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                      long double h) {
    // kBesselAddend is added to the Bessel height here; BesselToWgs84Geo below adds nothing back.
    GeoChain(kWgs84, HelmertWgs84ToBessel, kBessel, GeoInverse::Bowring, kBesselAddend, latOut, lonOut, hOut, lat, lon,
             h);
}

void BesselToWgs84Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                      long double h) {
    GeoChain(kBessel, HelmertBesselToWgs84, kWgs84, GeoInverse::Bowring, 0, latOut, lonOut, hOut, lat, lon, h);
}

void Wgs84ToS42Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                   long double h) {
    // The outputs of the first chain are the inputs of the second, as the header allows. The S-42
    // height thus carries kBesselAddend from this step plus kS42Addend after the next.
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
    // HelmertIdentity leaves the geocentric coordinates as they are, so only the ellipsoid
    // changes.
    GeoChain(kGrs80, HelmertIdentity, kWgs84, GeoInverse::Bowring, 0, latOut, lonOut, hOut, lat, lon, h);
}

void BesselToWgs84GeoJ05(long double& latOut, long double& lonOut, long double& hOut, long double lat,
                         long double lon, long double h) {
    // The target is kGrs80, not kWgs84: this pair carries WGS84 on GRS80 axes, and its inverse
    // likewise starts from kGrs80.
    GeoChain(kBessel, HelmertBesselToWgs84J05, kGrs80, GeoInverse::Bowring, 0, latOut, lonOut, hOut, lat, lon, h);
}

void Wgs84ToBesselGeoJ05(long double& latOut, long double& lonOut, long double& hOut, long double lat,
                         long double lon, long double h) {
    GeoChain(kGrs80, HelmertWgs84ToBesselJ05, kBessel, GeoInverse::Bowring, kBesselAddend, latOut, lonOut, hOut, lat,
             lon, h);
}

long double Wgs84ToBesselHeightJ05(long double lat, long double lon, long double h) {
    return GeoChainHeight(kGrs80, HelmertWgs84ToBesselJ05, kBessel, kBesselAddend, lat, lon, h);
}

long double Wgs84SinesToBesselHeightJ05(const GeoSines& position, long double h) {
    // The basis is built from the given sines and cosines instead of from latitude and longitude.
    return GeoChainHeight(kGrs80, GeoToXyzBasisOf(kGrs80, position), HelmertWgs84ToBesselJ05, kBessel, kBesselAddend,
                          h);
}

long double Wgs84ToS42Height(long double lat, long double lon, long double h) {
    long double latB, lonB, hB;
    Wgs84ToBesselGeo(latB, lonB, hB, lat, lon, h);
    // Repeats the second link of Wgs84ToS42Geo as a height alone on the Bessel result, then adds
    // the same addend.
    long double hOut = GeoChainHeight(kBessel, HelmertBesselToS42B, kKrasovsky, 0, latB, lonB, hB);
    hOut += kS42Addend;
    return hOut;
}

void Etrs89ToBesselGeo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                       long double h) {
    GeoChain(kGrs80StoredE2, HelmertEtrs89ToBessel, kBesselStoredE2, GeoInverse::Iterative, 0, latOut, lonOut, hOut,
             lat, lon, h);
}

void Etrs89ToBesselSine(long double& sinLatOut, long double& lonOut, long double lat, long double lon, long double h) {
    long double x, y, z, hOut;
    // The same three steps as Etrs89ToBesselGeo, done inline so the inverse can return the
    // latitude's sine; the height it finds is discarded.
    GeoToXyz(kGrs80StoredE2, x, y, z, lat, lon, h);
    HelmertEtrs89ToBessel(x, y, z, x, y, z);
    XyzToGeoIterativeSine(kBesselStoredE2, sinLatOut, lonOut, hOut, x, y, z);
}

void BesselToEtrs89Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                       long double h) {
    GeoChain(kBesselStoredE2, HelmertBesselToEtrs89, kGrs80StoredE2, GeoInverse::Iterative, 0, latOut, lonOut, hOut,
             lat, lon, h);
}

void BesselToEtrs89Geo(long double& latOut, long double& lonOut, long double& hOut, const GeoToXyzBasis& basis,
                       long double h) {
    long double x, y, z;
    // The basis stands in for latitude and longitude, so only h differs between calls on one
    // position.
    GeoToXyz(kBesselStoredE2, basis, x, y, z, h);
    HelmertBesselToEtrs89(x, y, z, x, y, z);
    XyzToGeoIterative(kGrs80StoredE2, latOut, lonOut, hOut, x, y, z);
}

void BesselToEtrs89Geo(long double& latOut, long double& lonOut, long double& hOut, GeoSines& positionOut,
                       const GeoToXyzBasis& basis, long double h) {
    long double x, y, z;
    GeoToXyz(kBesselStoredE2, basis, x, y, z, h);
    HelmertBesselToEtrs89(x, y, z, x, y, z);
    // This inverse also fills positionOut with the ETRS89 sines and cosines.
    XyzToGeoIterative(kGrs80StoredE2, latOut, lonOut, hOut, positionOut, x, y, z);
}

void Etrs89ToBesselGeoLocal(int selector, long double& latOut, long double& lonOut, long double& hOut,
                            long double lat, long double lon, long double h) {
    LocalChain(selector, true, latOut, lonOut, hOut, lat, lon, h);
}

void BesselToEtrs89GeoLocal(int selector, long double& latOut, long double& lonOut, long double& hOut,
                            long double lat, long double lon, long double h) {
    LocalChain(selector, false, latOut, lonOut, hOut, lat, lon, h);
}

void S42ToEtrs89Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                    long double h) {
    // ETRS89 is taken on kGrs80 here, not on the stored-e² variant of the S-JTSK pair, and the
    // Bowring inverse is used.
    GeoChain(kKrasovsky, HelmertS42ToEtrs89, kGrs80, GeoInverse::Bowring, 0, latOut, lonOut, hOut, lat, lon, h);
}

void Etrs89ToS42Geo(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                    long double h) {
    GeoChain(kGrs80, HelmertEtrs89ToS42, kKrasovsky, GeoInverse::Bowring, 0, latOut, lonOut, hOut, lat, lon, h);
}

void BesselToS42GeoB(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                     long double h) {
    GeoChain(kBessel, HelmertBesselToS42B, kKrasovsky, GeoInverse::Bowring, 0, latOut, lonOut, hOut, lat, lon, h);
}

void S42ToBesselGeoB(long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
                     long double h) {
    GeoChain(kKrasovsky, HelmertS42ToBesselB, kBessel, GeoInverse::Bowring, 0, latOut, lonOut, hOut, lat, lon, h);
}

} // namespace zx
