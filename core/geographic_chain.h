#pragma once

// The shape of every datum change between geographic positions: to geocentric
// on the source ellipsoid, one seven-parameter step, back to geographic on the
// target ellipsoid (by Bowring's formula or by iteration), plus a fixed height
// addend.  Angles in radians, heights in metres; outputs may be the inputs.

#include "core/ellipsoid.h"
#include "core/geocentric.h"

namespace zx {

enum class GeoInverse { Bowring, Iterative };

template <typename Step>
void GeoChain(const Ellipsoid& source, Step step, const Ellipsoid& target, GeoInverse inverse, long double addend,
              long double& latOut, long double& lonOut, long double& hOut, long double lat, long double lon,
              long double h) {
    long double x, y, z;
    GeoToXyz(source, x, y, z, lat, lon, h);
    step(x, y, z, x, y, z);
    if (inverse == GeoInverse::Bowring)
        XyzToGeoBowring(target, latOut, lonOut, hOut, x, y, z);
    else
        XyzToGeoIterative(target, latOut, lonOut, hOut, x, y, z);
    hOut += addend;
}

// The height output alone of a Bowring GeoChain, to the last bit.
template <typename Step>
long double GeoChainHeight(const Ellipsoid& source, const GeoToXyzBasis& position, Step step, const Ellipsoid& target,
                           long double addend, long double h) {
    long double x, y, z;
    GeoToXyz(source, position, x, y, z, h);
    step(x, y, z, x, y, z);
    return XyzToHeightBowring(target, x, y, z) + addend;
}
template <typename Step>
long double GeoChainHeight(const Ellipsoid& source, Step step, const Ellipsoid& target, long double addend,
                           long double lat, long double lon, long double h) {
    return GeoChainHeight(source, GeoToXyzBasisOf(source, lat, lon), step, target, addend, h);
}

} // namespace zx
