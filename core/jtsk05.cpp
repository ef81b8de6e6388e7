/*
 * Converts between Bessel geographic coordinates, S-JTSK and S-JTSK/05. The geographic paths shift
 * the longitude by Jtsk05FerroLongitude, project with the J05 Křovák routines, then apply the
 * polynomial correction and the common kJtsk05Offset; the reverse paths undo these steps in
 * reverse order and return degrees. Conversions between S-JTSK and S-JTSK/05 use grid corrections
 * instead, with values above 1000 treated as zero. JtskToJtsk05 also records its result in the
 * shared jtskChain.
 */
#include "core/jtsk05.h"

#include "core/delta_jtsk05.h"
#include "core/ellipsoid.h"
#include "core/jtsk_polynomials.h"
#include "core/krovak.h"
#include "core/geographic_sincos.h"


namespace zx {

// Program-wide state; in this file only JtskToJtsk05 writes it.
JtskChainState jtskChain;

namespace {


// A grid answer this large is the no-value of the grid, not a correction.
long double UsableCorrection(long double d) { return d > 1000.0L ? 0.0L : d; }

} // namespace

namespace {

// The polynomial and the offsets on a Křovák pair.
void KrovakToJtsk05(long double& x05, long double& y05, long double x, long double y)
{
    // The polynomial is evaluated at the Křovák pair and subtracted, and then both axes get the
    // same offset.
    long double dX, dY;
    Jtsk05PolynomialCorrection(dX, dY, x, y);
    x05 = x - dX + kJtsk05Offset;
    y05 = y - dY + kJtsk05Offset;
}

} // namespace

void BesselToJtsk05(long double& x05, long double& y05, long double latitude, long double longitude)
{
    long double x, y;
    // Adding ToRadians of the Ferro longitude means the longitude is taken in radians.
    BesselToJtskJ05(x, y, latitude, longitude + ToRadians(Jtsk05FerroLongitude));
    KrovakToJtsk05(x05, y05, x, y);
}

void BesselSineToJtsk05(long double& x05, long double& y05, long double sinLatitude, long double longitude)
{
    long double x, y;
    // The same path, but from the sine of the latitude.
    BesselSineToJtskJ05(x, y, sinLatitude, longitude + ToRadians(Jtsk05FerroLongitude));
    KrovakToJtsk05(x05, y05, x, y);
}

void Jtsk05ToBessel(long double& latitude, long double& longitude, long double x05, long double y05)
{
    const long double x = x05 - kJtsk05Offset;
    const long double y = y05 - kJtsk05Offset;
    long double dX, dY, phi, lambda;
    // The correction is evaluated at the offset-free /05 pair and added back, the opposite of the
    // forward subtraction.
    Jtsk05PolynomialCorrection(dX, dY, x, y);
    JtskToBesselJ05(phi, lambda, x + dX, y + dY);
    latitude = phi * kRadToDeg;
    // The Ferro shift is removed after the conversion to degrees, so Jtsk05FerroLongitude is in
    // degrees.
    longitude = lambda * kRadToDeg - Jtsk05FerroLongitude;
}

void Jtsk05ToBessel(long double& latitude, long double& longitude, GeoSines& position, long double x05,
                    long double y05)
{
    const long double x = x05 - kJtsk05Offset;
    const long double y = y05 - kJtsk05Offset;
    long double dX, dY, phi, lambda;
    Jtsk05PolynomialCorrection(dX, dY, x, y);
    // This overload hands the sine and cosine of the latitude kept in `position` to the
    // projection.
    JtskToBesselJ05(phi, lambda, position.sinLat, position.cosLat, x + dX, y + dY);
    latitude = phi * kRadToDeg;
    longitude = lambda * kRadToDeg - Jtsk05FerroLongitude;
    // The longitude's sine and cosine are refreshed in `position` from the returned degrees.
    SinCosOfLongitude(ToRadians(longitude), position.sinLon, position.cosLon);
}

void Jtsk05ToJtsk(long double& x, long double& y, long double x05, long double y05)
{
    const long double u = x05 - kJtsk05Offset;
    const long double v = y05 - kJtsk05Offset;
    long double dX, dY;
    DeltaJtsk05Corrections(dX, dY, u, v);
    // A grid answer above 1000, for example 1500, becomes zero, so only the offset is removed.
    x = u - UsableCorrection(dX);
    y = v - UsableCorrection(dY);
}

void JtskToJtsk05(long double& x05, long double& y05, long double x, long double y)
{
    long double dX, dY;
    DeltaJtsk05Corrections(dX, dY, x, y);
    x05 = x + UsableCorrection(dX) + kJtsk05Offset;
    y05 = y + UsableCorrection(dY) + kJtsk05Offset;
    // Kept for later use by code that reads jtskChain.
    jtskChain.LastJtsk05X = x05;
    jtskChain.LastJtsk05Y = y05;
}

void Jtsk05ToJtskOffsetOnly(long double& x, long double& y, long double x05, long double y05)
{
    // No grid correction: only the offset is removed from both axes.
    x = x05 - kJtsk05Offset;
    y = y05 - kJtsk05Offset;
}

} // namespace zx
