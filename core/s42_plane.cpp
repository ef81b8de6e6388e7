/*
 * Converts between S-42 (Krasovsky geographic or Gauss–Krüger) and S-JTSK coordinates.
 * settings.S42Method is read at each call and picks one of three ways. The geographic way projects
 * with a correction polynomial. The planar way applies a polynomial to Křovák coordinates. The
 * transformation goes through ETRS89 at the default height. The chain-start overload can reuse an
 * ETRS89 position already computed and hand back the Krasovsky position.
 */
#include "core/s42_plane.h"

#include "core/datum_chains.h"
#include "core/ellipsoid.h"
#include "core/gauss_kruger.h"
#include "core/s42_jtsk_links.h"
#include "core/s42_polynomial.h"
#include "core/settings.h"

namespace zx {

namespace {

// Ferro east of Greenwich as the S-JTSK/05 module fixes it, whatever the setting.
constexpr long double kFixedFerroDeg = 17.6666666667L;

enum class S42Way { Transformation, Geographic, Planar };

// Methods 0 and 1 select the geographic and planar ways; every other value selects the
// transformation.
S42Way ChosenWay() {
    switch (settings.S42Method) {
    case 0: return S42Way::Geographic;
    case 1: return S42Way::Planar;
    default: return S42Way::Transformation;
    }
}

// The zone follows from the longitude itself; scale and convergence are discarded.
void KrasovskyToGkNaturalZone(long double& gkX, long double& gkY, long double lat, long double lon) {
    long double scale, convergence;
    KrasovskyGeoToGk(gkX, gkY, scale, lat, lon, GkZoneOfLongitude(lon), convergence);
}

// Method 5 forward from Krasovsky geographic (radians).
void KrasovskyToJtskByTransformation(long double& jtskX, long double& jtskY, long double lat, long double lon) {
    // The default height stands in for the point's unknown height in both the datum shift and the
    // S-JTSK step.
    const long double h = settings.DefaultHeight;
    long double latE, lonE, hE;
    S42ToEtrs89Geo(latE, lonE, hE, lat, lon, h);
    // The ETRS89 result is divided by kDegToRad because Etrs89ToJtsk takes degrees.
    Etrs89ToJtsk(jtskX, jtskY, latE / kDegToRad, lonE / kDegToRad, h);
}

} // namespace

void S42GkToJtsk(long double& jtskX, long double& jtskY, long double gkX, long double gkY) {
    switch (ChosenWay()) {
    case S42Way::Geographic: {
        long double zone, lat, lon, scale, convergence;
        GkToKrasovskyGeo(zone, lat, lon, gkX, gkY, scale, convergence);
        // Ferro here comes from the setting, unlike the fixed value the S-JTSK/05 routines below
        // use.
        const long double ferro = settings.FerroLongitude * kDegToRad;
        long double x0, y0, dLat, dLon;
        // The first projection only locates where the correction polynomial is evaluated. The
        // corrected Bessel position is then projected again. JtskToS42Gk adds the same correction,
        // so the two directions stay opposite.
        BesselToJtsk(x0, y0, scale, lat, lon + ferro, convergence);
        JtskPolynomialCorrection(dLat, dLon, x0, y0);
        BesselToJtsk(jtskX, jtskY, scale, lat - dLat, lon - dLon + ferro, convergence);
        return;
    }
    case S42Way::Planar: {
        long double besselLat, besselLon;
        // The Bessel position this routine also yields is not needed here.
        S42GkToJtskPoly(jtskX, jtskY, besselLat, gkX, gkY, besselLon);
        return;
    }
    case S42Way::Transformation: {
        long double zone, lat, lon, scale, convergence;
        GkToKrasovskyGeo(zone, lat, lon, gkX, gkY, scale, convergence);
        KrasovskyToJtskByTransformation(jtskX, jtskY, lat, lon);
        return;
    }
    }
}

void JtskToS42Gk(long double& gkX, long double& gkY, long double jtskX, long double jtskY) {
    switch (ChosenWay()) {
    case S42Way::Geographic: {
        long double lat, lonFerro, scale, convergence, dLat, dLon;
        JtskToBessel(lat, lonFerro, scale, jtskX, jtskY, convergence);
        JtskPolynomialCorrection(dLat, dLon, jtskX, jtskY);
        const long double ferro = settings.FerroLongitude * kDegToRad;
        KrasovskyToGkNaturalZone(gkX, gkY, lat + dLat, lonFerro - ferro + dLon);
        return;
    }
    case S42Way::Planar: {
        long double krasLat, krasLon;
        JtskToS42GkPoly(gkX, gkY, krasLat, jtskX, jtskY, krasLon);
        return;
    }
    case S42Way::Transformation:
        // Starts the chain from the S-JTSK point; the chain-start overload then does the
        // transformation.
        JtskToS42Gk(gkX, gkY, StartJtskToEtrs89(jtskX, jtskY));
        return;
    }
}

void JtskToS42Gk(long double& gkX, long double& gkY, const JtskChainStart& start,
                 const Etrs89AtDefaultHeight* atDefaultHeight, std::optional<S42AtDefaultHeight>* s42) {
    // The other ways need only the plane coordinates, so the chain start's x and y go to the plain
    // overload.
    if (ChosenWay() != S42Way::Transformation) {
        JtskToS42Gk(gkX, gkY, start.x, start.y);
        return;
    }
    const long double h = settings.DefaultHeight;
    long double latDeg, lonDeg, lat, lon, hK;
    // A caller holding the ETRS89 position at the default height skips the S-JTSK to ETRS89 step.
    // Either way the degrees are turned into radians below.
    if (atDefaultHeight != nullptr) {
        latDeg = atDefaultHeight->latitude;
        lonDeg = atDefaultHeight->longitude;
    } else {
        long double hE;
        JtskToEtrs89Geo(latDeg, lonDeg, hE, start, h);
    }
    Etrs89ToS42Geo(lat, lon, hK, latDeg * kDegToRad, lonDeg * kDegToRad, h);
    // When asked, the Krasovsky position in radians is stored together with jtskChain for the
    // caller.
    if (s42 != nullptr)
        s42->emplace(S42AtDefaultHeight{lat, lon, jtskChain});
    KrasovskyToGkNaturalZone(gkX, gkY, lat, lon);
}

void S42GeoToJtskByMethod(long double& jtskX, long double& jtskY, long double latitude, long double longitude) {
    const long double lat = latitude * kDegToRad;
    const long double lon = longitude * kDegToRad;
    switch (ChosenWay()) {
    case S42Way::Geographic: {
        const long double ferro = kFixedFerroDeg * kDegToRad;
        long double x0, y0, dLat, dLon;
        // Uses the S-JTSK/05 projection with the fixed Ferro, unlike the geographic way of
        // S42GkToJtsk.
        BesselToJtskJ05(x0, y0, lat, lon + ferro);
        JtskPolynomialCorrection(dLat, dLon, x0, y0);
        BesselToJtskJ05(jtskX, jtskY, lat - dLat, lon - dLon + ferro);
        return;
    }
    case S42Way::Planar: {
        long double gkX, gkY, besselLat, besselLon;
        // The planar polynomial works on Gauss–Krüger input, so the geographic point is projected
        // to its natural zone first.
        KrasovskyToGkNaturalZone(gkX, gkY, lat, lon);
        S42GkToJtskPoly(jtskX, jtskY, besselLat, gkX, gkY, besselLon);
        return;
    }
    case S42Way::Transformation:
        KrasovskyToJtskByTransformation(jtskX, jtskY, lat, lon);
        return;
    }
}

void S42GkToJtskPoly(long double& jtskX, long double& jtskY, long double& besselLatitude, long double gkX,
                     long double gkY, long double& besselLongitude) {
    long double zone, lat, lon, scale, convergence;
    GkToKrasovskyGeo(zone, lat, lon, gkX, gkY, scale, convergence);
    const long double ferro = kFixedFerroDeg * kDegToRad;
    long double x, y;
    // Krasovsky coordinates are projected with Křovák from Ferro, and the planar polynomial then
    // moves them into S-JTSK.
    KrasovskyToJtskKrovak(x, y, lat, lon + ferro);
    long double outX, outY;
    S42PlanarPolynomial(outX, outY, x, y);
    long double besselLonFerro;
    // The Bessel position is derived back from the final S-JTSK coordinates. Its longitude is
    // turned from Ferro to Greenwich.
    JtskToBesselJ05(besselLatitude, besselLonFerro, outX, outY);
    besselLongitude = besselLonFerro - ferro;
    jtskX = outX;
    jtskY = outY;
}

void JtskToS42GkPoly(long double& gkX, long double& gkY, long double& krasovskyLatitude, long double jtskX,
                     long double jtskY, long double& krasovskyLongitude) {
    long double x, y;
    // This reverses the forward steps in the opposite order: backward polynomial first, then
    // inverse Křovák. The Krasovsky outputs are given in degrees.
    S42PlanarPolynomialBackward(x, y, jtskX, jtskY);
    long double lat, lonFerro;
    JtskKrovakToKrasovsky(lat, lonFerro, x, y);
    const long double lon = lonFerro - kFixedFerroDeg * kDegToRad;
    KrasovskyToGkNaturalZone(gkX, gkY, lat, lon);
    krasovskyLatitude = lat / kDegToRad;
    krasovskyLongitude = lon / kDegToRad;
}

} // namespace zx
