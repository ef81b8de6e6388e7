#pragma once

namespace zx {

// ETRS-LAEA: Lambert azimuthal equal-area, oblique ellipsoidal form, centre
// 52° N 10° E, false easting 4321000 m and northing 3210000 m, on GRS80.
// The forward step takes radians, the inverse gives degrees.  The inverse
// takes the latitude from the authalic one by a series in e to e⁶ (Snyder
// eq. 3-18), good to 1.2e-8° (1.3 mm) over Europe; its longitude lies within
// ±180°.  The forward step returns false, with NaN outputs, for a latitude
// beyond the poles, a longitude beyond ±180° or the antipode of the centre;
// the inverse for a plane point beyond the antipode's circle.  Neither takes
// input that is not finite.
bool Etrs89GeoToLaea(long double& Northing, long double& Easting, long double Latitude, long double Longitude);
bool LaeaToEtrs89Geo(long double& Latitude, long double& Longitude, long double Northing, long double Easting);

} // namespace zx
