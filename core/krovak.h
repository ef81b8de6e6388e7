#pragma once

// The Křovák conformal conic projection of S-JTSK (X southward, Y westward)
// in the copies the program uses.  The copies differ in the radius of the
// standard parallel and in what they return; the Bessel members serve S-JTSK,
// the Krasovsky members only the S-42 plane methods.  Angles in radians,
// longitudes east of Ferro unless the name says degrees.

namespace zx {

// The Greenwich longitude of Ferro fixed by the S-JTSK/05 and ETRS89 chains,
// whatever settings.FerroLongitude says.
inline constexpr long double Jtsk05FerroLongitude = 17.6666666667L;

long double ToRadians(long double degrees);
// exp(Exponent·ln Base), Base > 0.
long double PowerReal(long double base, long double exponent);
long double TanReal(long double x);
// λ + settings.FerroLongitude in radians.
long double AddFerroOffset(long double longitude);

// Forward on Bessel with ρ0 rounded to 0.1 mm: plane, scale factor and
// meridian convergence (radians).
void BesselToJtsk(long double& x, long double& y, long double& scale, long double latitude, long double longitude,
                  long double& convergence);
// Forward on Bessel, full ρ0.
void BesselToJtskJ05(long double& x, long double& y, long double latitude, long double longitude);

// The same of a latitude given by its sine.
void BesselSineToJtskJ05(long double& x, long double& y, long double sinLatitude, long double longitude);
// Inverse on Bessel with scale and convergence.
void JtskToBessel(long double& latitude, long double& longitude, long double& scale, long double x, long double y,
                  long double& convergence);
void JtskToBesselJ05(long double& latitude, long double& longitude, long double x, long double y);
// The same with the latitude's sine and cosine, which the inverse finds on its way.
void JtskToBesselJ05(long double& latitude, long double& longitude, long double& sinLatitude, long double& cosLatitude,
                     long double x, long double y);
// Degrees east of Greenwich: through settings.FerroLongitude, or the fixed 17°40′.
void JtskToBesselDeg(long double& latitude, long double& longitude, long double x, long double y);
void JtskToBesselGreenwichDeg(long double& latitude, long double& longitude, long double x, long double y);

// The same projection on the Krasovsky ellipsoid.
void KrasovskyToJtskKrovak(long double& x, long double& y, long double latitude, long double longitude);
void JtskKrovakToKrasovsky(long double& latitude, long double& longitude, long double x, long double y);

// Passes of the inverse latitude iteration; points of the projection's domain
// need about four.
inline constexpr int kKrovakInversePassCap = 50;

} // namespace zx
