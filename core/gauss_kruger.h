#pragma once

// Gauss–Krüger projection of the Krasovsky ellipsoid in 6° zones (S-42 plane
// coordinates): no reduction on the central meridian, X the northing, Y the
// easting with the zone number in its millions.  Series to ℓ⁵; angles in
// radians, zones carried as reals holding whole numbers.

namespace zx {

void KrasovskyGeoToGk(long double& x, long double& y, long double& scale, long double latitude, long double longitude,
                      long double zone, long double& convergence);

// The zone is taken from Y.
void GkToKrasovskyGeo(long double& zone, long double& latitude, long double& longitude, long double x, long double y,
                      long double& scale, long double& convergence);

// Int(λ[°]/6) + 1.
long double GkZoneOfLongitude(long double longitude);

// Rescales zone-3 coordinates to a UTM-like grid (central meridian 15°).
void GkZone3ToUtm33(long double& north, long double& east, long double x, long double y);

} // namespace zx
