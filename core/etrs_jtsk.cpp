/*
 * Chains ETRS89 and S-JTSK through Bessel positions, choosing the datum step from
 * settings.LocalParamMode at each call. Going forward, Etrs89ToJtsk05Step gives S-JTSK/05, or
 * S-JTSK itself in the straight mode, and the callers take that on with the correction grid or
 * with the offsets alone. Going backward, StartJtskToEtrs89 does the height-free part once.
 * JtskToEtrs89Geo then finds the Bessel height by a first pass, records it in jtskChain and runs
 * the second pass in the selected mode.
 */
#include "core/etrs_jtsk.h"

#include "core/cr2005.h"
#include "core/datum_chains.h"
#include "core/ellipsoid.h"
#include "core/geocentric.h"
#include "core/helmert.h"
#include "core/jtsk05.h"
#include "core/krovak.h"
#include "core/settings.h"


namespace zx {

namespace {

constexpr long double kNoValueThreshold = 999000.0L;
constexpr long double kGeoidStandIn = 45.0L;

} // namespace

// In the local S-JTSK mode the set maps straight to S-JTSK (no polynomial, no grid).
bool Etrs89ToJtsk05Step(long double& x05, long double& y05, long double latitude, long double longitude,
                        long double height)
{
    const long double phi = ToRadians(latitude);
    const long double lambda = ToRadians(longitude);
    long double phiB, lambdaB, hB;
    const int mode = settings.LocalParamMode;
    // Only 0 and 2 are tested here; any other value takes the mode-1 path at the end.
    if (mode == 0) {
        // Křovák takes the Bessel latitude by its sine, which the datum step hands on.
        long double sinPhiB;
        Etrs89ToBesselSine(sinPhiB, lambdaB, phi, lambda, height);
        BesselSineToJtsk05(x05, y05, sinPhiB, lambdaB);
        return true;
    }
    if (mode == 2) {
        Etrs89ToBesselGeoLocal(2, phiB, lambdaB, hB, phi, lambda, height);
        BesselToJtsk05(x05, y05, phiB, lambdaB);
        return true;
    }
    Etrs89ToBesselGeoLocal(1, phiB, lambdaB, hB, phi, lambda, height);
    // The straight S-JTSK projection takes the longitude with the Ferro offset added; the backward
    // path subtracts the same value.
    BesselToJtskJ05(x05, y05, phiB, lambdaB + ToRadians(Jtsk05FerroLongitude));
    // false tells the callers that x05, y05 already hold S-JTSK and must not pass through the grid
    // or the offsets.
    return false;
}

namespace {

// First pass from the Bessel position of the S-JTSK/05 pair.
long double FirstPassBesselHeight(const GeoToXyzBasis& bessel, long double normalHeight)
{
    long double latE, lonE, hE, zeta;
    GeoSines etrs;
    BesselToEtrs89Geo(latE, lonE, hE, etrs, bessel, normalHeight);
    // BesselToEtrs89Geo gives radians, and the quasigeoid takes degrees.
    QuasigeoidCR2005(zeta, latE * kRadToDeg, lonE * kRadToDeg);
    // Beyond the quasigeoid the grid's no-value would put the second pass a
    // thousand kilometres up and shift the position by metres; the usual
    // 45 m stands in, as it does for the heights.
    if (zeta > kNoValueThreshold)
        zeta = kGeoidStandIn;
    // The ellipsoidal ETRS89 height is H + ζ; for example, H = 300 m and ζ = 45 m give 345 m,
    // which becomes the Bessel height at the same sines.
    return Wgs84SinesToBesselHeightJ05(etrs, normalHeight + zeta);
}

} // namespace

void Etrs89ToJtsk(long double& x, long double& y, long double latitude, long double longitude, long double height)
{
    long double xNoGrid, yNoGrid;
    // The shared pass also computes the offset-only result, which is dropped here.
    Etrs89ToJtskWithAndWithoutGrid(x, y, xNoGrid, yNoGrid, latitude, longitude, height);
}

void Etrs89ToJtskBpv(long double& x, long double& y, long double& hBpv, long double latitude, long double longitude,
                     long double height)
{
    Etrs89ToJtsk(x, y, latitude, longitude, height);
    long double zeta;
    QuasigeoidCR2005(zeta, latitude, longitude);
    // Example: h = 345 m and ζ = 45 m give hBpv = 300 m.
    hBpv = height - zeta;
}

void Etrs89ToJtsk05(long double& x05, long double& y05, long double latitude, long double longitude,
                    long double height)
{
    const long double phi = ToRadians(latitude);
    const long double lambda = ToRadians(longitude);
    long double phiB, lambdaB, hB;
    // Only mode 0 takes the standard set; every other value, mode 1 included, uses local set 2, so
    // this function never returns S-JTSK directly.
    if (settings.LocalParamMode == 0) {
        long double sinPhiB;
        Etrs89ToBesselSine(sinPhiB, lambdaB, phi, lambda, height);
        BesselSineToJtsk05(x05, y05, sinPhiB, lambdaB);
        return;
    }
    Etrs89ToBesselGeoLocal(2, phiB, lambdaB, hB, phi, lambda, height);
    BesselToJtsk05(x05, y05, phiB, lambdaB);
}

void Etrs89ToJtskNoGrid(long double& x, long double& y, long double latitude, long double longitude,
                        long double height)
{
    // In the straight mode, x and y already hold S-JTSK and are left as they are.
    if (!Etrs89ToJtsk05Step(x, y, latitude, longitude, height))
        return;
    // The values are copied first because x and y are both the output of the offset step and, as
    // x05 and y05, its input.
    const long double x05 = x, y05 = y;
    Jtsk05ToJtskOffsetOnly(x, y, x05, y05);
}

void Etrs89ToJtskWithAndWithoutGrid(long double& x, long double& y, long double& xNoGrid, long double& yNoGrid,
                                    long double latitude, long double longitude, long double height)
{
    long double x05, y05;
    if (!Etrs89ToJtsk05Step(x05, y05, latitude, longitude, height)) {
        x = xNoGrid = x05;
        y = yNoGrid = y05;
        return;
    }
    Jtsk05ToJtsk(x, y, x05, y05);
    Jtsk05ToJtskOffsetOnly(xNoGrid, yNoGrid, x05, y05);
}

void Jtsk05ToEtrs89(long double& hBessel, long double x05, long double y05, long double normalHeight)
{
    long double latB, lonB;
    GeoSines position;
    Jtsk05ToBessel(latB, lonB, position, x05, y05);
    // Only the height is wanted; the Bessel latitude and longitude are discarded.
    hBessel = FirstPassBesselHeight(GeoToXyzBasisOf(kBesselStoredE2, position), normalHeight);
}

JtskChainStart StartJtskToEtrs89(long double x, long double y)
{
    JtskChainStart start;
    start.x = x;
    start.y = y;
    JtskToJtsk05(start.x05, start.y05, x, y);
    GeoSines position;
    Jtsk05ToBessel(start.besselLatitude, start.besselLongitude, position, start.x05, start.y05);
    start.bessel = GeoToXyzBasisOf(kBesselStoredE2, position);
    return start;
}

void JtskToEtrs89Geo(long double& latitude, long double& longitude, long double& height, const JtskChainStart& start,
                     long double normalHeight)
{
    // The first pass always runs the standard steps: it only finds the height addend.
    const long double latB = start.besselLatitude, lonB = start.besselLongitude;
    // The addend is written to the shared jtskChain. For example, H = 300 m and a first-pass
    // Bessel height of 345.2 m give 45.2 m.
    jtskChain.BesselHeightAddend = FirstPassBesselHeight(start.bessel, normalHeight) - normalHeight;
    const long double besselHeight = normalHeight + jtskChain.BesselHeightAddend;

    long double phi, lambda;
    const int mode = settings.LocalParamMode;
    if (mode == 0)
        BesselToEtrs89Geo(phi, lambda, height, start.bessel, besselHeight);
    else if (mode == 2)
        BesselToEtrs89GeoLocal(2, phi, lambda, height, ToRadians(latB), ToRadians(lonB), besselHeight);
    else {
        // The straight mode works from the S-JTSK pair itself rather than S-JTSK/05, matching the
        // forward step that maps straight to S-JTSK, and subtracting the Ferro longitude undoes
        // the addition made there.
        long double phiB, lambdaB;
        JtskToBesselJ05(phiB, lambdaB, start.x, start.y);
        BesselToEtrs89GeoLocal(1, phi, lambda, height, phiB, lambdaB - ToRadians(Jtsk05FerroLongitude),
                               besselHeight);
    }
    // Only the angles are converted to degrees; the height stays in metres as the datum step gives
    // it.
    latitude = phi * kRadToDeg;
    longitude = lambda * kRadToDeg;
}

void JtskToEtrs89Geo(long double& latitude, long double& longitude, long double& height, long double x, long double y,
                     long double normalHeight)
{
    JtskToEtrs89Geo(latitude, longitude, height, StartJtskToEtrs89(x, y), normalHeight);
}

void JtskBpvToEtrs89(long double& latitude, long double& longitude, long double& height, const JtskChainStart& start,
                     long double normalHeight)
{
    JtskToEtrs89Geo(latitude, longitude, height, start, normalHeight);
    long double zeta;
    QuasigeoidCR2005(zeta, latitude, longitude);
    // This replaces the datum step's height with H + ζ at the ETRS89 position just found, and
    // keeps the latitude and longitude.
    height = normalHeight + zeta;
}

void JtskBpvToEtrs89(long double& latitude, long double& longitude, long double& height, long double x, long double y,
                     long double normalHeight)
{
    JtskBpvToEtrs89(latitude, longitude, height, StartJtskToEtrs89(x, y), normalHeight);
}

void JtskToWgs84Geo(long double& latitude, long double& longitude, long double& height, long double x, long double y,
                    long double normalHeight)
{
    long double phiB, lambdaB;
    // This path ignores LocalParamMode and uses kBessel, not the stored-e² variant, for the
    // geocentric step.
    JtskToBesselJ05(phiB, lambdaB, x, y);
    lambdaB -= ToRadians(Jtsk05FerroLongitude);
    long double gx, gy, gz;
    GeoToXyz(kBessel, gx, gy, gz, phiB, lambdaB, normalHeight);
    HelmertJtskToWgs84(gx, gy, gz, gx, gy, gz);
    XyzToGeoBowring(kGrs80, latitude, longitude, height, gx, gy, gz);
}

} // namespace zx
