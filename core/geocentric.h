#pragma once

// Geographic <-> geocentric cartesian coordinates on one ellipsoid.  Angles in
// radians (longitude east of Greenwich), lengths in metres.

#include "core/ellipsoid.h"

namespace zx {

// Outputs X, Y, Z (m) of (φ, λ, h) on the ellipsoid.
void GeoToXyz(const Ellipsoid& ellipsoid, long double& x, long double& y, long double& z, long double latitude,
              long double longitude, long double height);

// What GeoToXyz takes from the position alone (its sines, cosines and the
// prime vertical radius), for one position wanted at several heights: the
// long double sine and cosine are the dearest part of the conversion.
struct GeoToXyzBasis {
    long double sinLat = 0.0L, cosLat = 0.0L;
    long double sinLon = 0.0L, cosLon = 0.0L;
    long double n = 0.0L;

    bool operator==(const GeoToXyzBasis&) const = default;
};
GeoToXyzBasis GeoToXyzBasisOf(const Ellipsoid& ellipsoid, long double latitude, long double longitude);

// A position's sines and cosines where they come without its angles: an
// inverse has tan φ and x/p, y/p, Křovák's inverse the sine of φ.
struct GeoSines {
    long double sinLat = 0.0L, cosLat = 0.0L;
    long double sinLon = 0.0L, cosLon = 0.0L;
};
GeoToXyzBasis GeoToXyzBasisOf(const Ellipsoid& ellipsoid, const GeoSines& position);
// GeoToXyz of the basis' position at height h, to the last bit.
void GeoToXyz(const Ellipsoid& ellipsoid, const GeoToXyzBasis& basis, long double& x, long double& y, long double& z,
              long double height);

// Bowring's closed formula, evaluated once (Bowring 1976, Survey Review 23).
void XyzToGeoBowring(const Ellipsoid& ellipsoid, long double& latitude, long double& longitude, long double& height,
                     long double x, long double y, long double z);

// The height alone of XyzToGeoBowring, to the last bit: without the arc
// tangents of the latitude and the longitude.
long double XyzToHeightBowring(const Ellipsoid& ellipsoid, long double x, long double y, long double z);

// The classic fixed-point iteration on the latitude; stops when two successive
// latitudes differ by less than 1e-14 rad.  Returns false when the pass cap is
// reached without that (only for non-finite input or points near the poles);
// the outputs then hold the last pass.
bool XyzToGeoIterative(const Ellipsoid& ellipsoid, long double& latitude, long double& longitude, long double& height,
                       long double x, long double y, long double z);
// The same also giving the position's sines and cosines, for a caller that
// takes the position on to another ellipsoid.
bool XyzToGeoIterative(const Ellipsoid& ellipsoid, long double& latitude, long double& longitude, long double& height,
                       GeoSines& position, long double x, long double y, long double z);
// The same with the latitude given by its sine, for a caller that needs no
// more of it (the Křovák projection): no arc tangent.
bool XyzToGeoIterativeSine(const Ellipsoid& ellipsoid, long double& sinLatitude, long double& longitude,
                           long double& height, long double x, long double y, long double z);

// Geocentric input numbering 1 WGS84, 2 Bessel, 3 Krasovskij, 4 GRS80; Bowring.
// Returns false (outputs untouched) for any other number.
bool XyzToGeographic(int ellipsoid, long double& latitude, long double& longitude, long double& height, long double x,
                     long double y, long double z);

} // namespace zx
