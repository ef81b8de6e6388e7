#pragma once

namespace zx {

// ETRS-LCC: Lambert conformal conic with standard parallels 35° and 65°,
// origin 52° N 10° E, false easting 4000000 m and northing 2800000 m, on
// GRS80.  The forward step takes radians, the inverse gives degrees, the
// longitude within ±180°.  The forward step returns false, with NaN outputs,
// for a latitude beyond the poles, a longitude beyond ±180° or the south pole;
// the inverse for a plane point that no position maps to.  Neither takes
// input that is not finite.
bool Etrs89GeoToLcc(long double& Northing, long double& Easting, long double Latitude, long double Longitude);
bool LccToEtrs89Geo(long double& Latitude, long double& Longitude, long double Northing, long double Easting);

} // namespace zx
