#pragma once

// The inverse geodesic problem by Vincenty's formulae (T. Vincenty, "Direct
// and inverse solutions of geodesics on the ellipsoid", Survey Review 1975):
// the distance in metres between two points on an ellipsoid.

namespace zx {

// The distance given when the longitude iteration does not settle (nearly
// antipodal points); callers that test for failure use the result instead.
inline constexpr long double kVincentyFailureDistance = 9999999.0L;

// Passes of the longitude iteration; reaching the cap counts as failure.
inline constexpr int kVincentyPassCap = 21;

// ellipsoid: 1 GRS80, 2 WGS84, 3 Bessel, 4 Krasovskij (GeodesicDistanceEllipsoid
// in core/ellipsoid.h).  Latitudes and longitudes in degrees.  False, with
// distance = kVincentyFailureDistance, when the iteration does not settle or
// the ellipsoid number is unknown.
bool VincentyDistance(int ellipsoid, long double& distance, long double latitude1, long double longitude1,
                      long double latitude2, long double longitude2);

} // namespace zx
