#include "core/etrs_laea.h"

#include "core/arc_tangent.h"
#include "core/eccentric_atanh.h"
#include "core/ellipsoid.h"
#include "core/etrs_plane_constants.h"
#include "core/trig.h"

#include <algorithm>
#include <cmath>

namespace zx {
namespace {

using namespace etrs_plane;

constexpr long double kOneOverOneMinusE2 = 1.0067394967755651848L;
constexpr long double kOneMinusE2 = 0.99330561997701413647L;
constexpr long double kTwoE = 0.16363838208667138435L;
constexpr long double kOneMinusEOverOnePlusE = 0.8487377711160271597L;
constexpr long double kFalseEasting = 4321000.0L;
constexpr long double kFalseNorthing = 3210000.0L;

// Authalic q of the latitude with sine s (Snyder, Map Projections - A Working Manual, eq. 3-12), its
// logarithm −ln((1 − e·s)/(1 + e·s))/(2e) = atanh(e·s)/e taken by the series.
long double Q(long double s)
{
    return kOneMinusE2 * (s / (1.0L - kE2 * s * s) + EccentricAtanh(kE2, s) / kE2);
}

// The quantities of the oblique aspect that depend only on the centre (Snyder eqs. 3-12, 3-13, 24-19, 24-20),
// with sin and cos of the centre's authalic latitude β0.
struct Aspect {
    long double qp, beta0, rq, d;
    long double sinBeta0, cosBeta0;
};

Aspect MakeAspect()
{
    const long double qp = kOneMinusE2 * (kOneOverOneMinusE2 - std::log(kOneMinusEOverOnePlusE) / kTwoE);
    const long double s0 = Sin(kLat0);
    const long double beta0 = std::asin(Q(s0) / qp);
    const long double rq = kGrs80.a * std::sqrt(qp / 2.0L);
    const long double d = kGrs80.a * Cos(kLat0) / (std::sqrt(1.0L - kE2 * s0 * s0) * rq * Cos(beta0));
    Aspect aspect{qp, beta0, rq, d, 0.0L, 0.0L};
    SinCos(beta0, aspect.sinBeta0, aspect.cosBeta0);
    return aspect;
}

// The aspect depends on constants only.
const Aspect& TheAspect()
{
    static const Aspect aspect = MakeAspect();
    return aspect;
}

} // namespace

bool Etrs89GeoToLaea(long double& Northing, long double& Easting, long double Latitude, long double Longitude)
{
    Northing = Easting = kNaN;
    if (!IsGeographicPosition(Latitude, Longitude))
        return false;
    const Aspect& asp = TheAspect();
    // The authalic latitude β enters by sin β = q/qP and cos β ≥ 0 alone.  At
    // the poles rounding can lift |q/qP| a hair above 1.
    const long double sb = std::clamp(Q(Sin(Latitude)) / asp.qp, -1.0L, 1.0L);
    const long double cb = std::sqrt((1.0L - sb) * (1.0L + sb));
    const long double sb0 = asp.sinBeta0, cb0 = asp.cosBeta0;
    long double sdl, cdl;
    SinCos(Longitude - kLon0, sdl, cdl);
    const long double b = asp.rq * std::sqrt(2.0L / (1.0L + sb0 * sb + cb0 * cb * cdl));
    const long double northing = kFalseNorthing + (b / asp.d) * (cb0 * sb - sb0 * cb * cdl);
    const long double easting = kFalseEasting + b * asp.d * cb * sdl;
    return StoreFinitePosition(Northing, Easting, northing, easting);  // not at the antipode of the centre
}

bool LaeaToEtrs89Geo(long double& Latitude, long double& Longitude, long double Northing, long double Easting)
{
    Latitude = Longitude = kNaN;
    if (!std::isfinite(Northing) || !std::isfinite(Easting))
        return false;
    const Aspect& asp = TheAspect();
    const long double de = Easting - kFalseEasting, dn = Northing - kFalseNorthing;
    const long double rho = std::hypot(de / asp.d, asp.d * dn);
    if (rho == 0.0L) {  // the centre itself; the general formula divides by rho
        Latitude = 52.0L;
        Longitude = 10.0L;
        return true;
    }
    const long double half = rho / (2.0L * asp.rq);
    if (half > 1.0L)  // farther than the antipode of the centre
        return false;
    // c = 2·asin(half) by its sine and cosine.
    const long double sc = 2.0L * half * std::sqrt((1.0L - half) * (1.0L + half));
    const long double cc = 1.0L - 2.0L * half * half;
    const long double sb0 = asp.sinBeta0, cb0 = asp.cosBeta0;
    const long double sinBetap = std::clamp(cc * sb0 + asp.d * dn * sc * cb0 / rho, -1.0L, 1.0L);
    const long double cosBetap = std::sqrt((1.0L - sinBetap) * (1.0L + sinBetap));
    const long double betap = Atan2(sinBetap, cosBetap);
    // Latitude from the authalic latitude (Snyder eq. 3-18); the sines of
    // 2β', 4β' and 6β' by the multiple-angle formulas.
    const long double sin2 = 2.0L * sinBetap * cosBetap, cos2 = (cosBetap - sinBetap) * (cosBetap + sinBetap);
    const long double sin4 = 2.0L * sin2 * cos2, cos4 = (cos2 - sin2) * (cos2 + sin2);
    const long double sin6 = sin4 * cos2 + cos4 * sin2;
    const long double e4 = kE2 * kE2, e6 = e4 * kE2;
    const long double phi = betap + (kE2 / 3.0L + 31.0L * e4 / 180.0L + 517.0L * e6 / 5040.0L) * sin2 +
                            (23.0L * e4 / 360.0L + 251.0L * e6 / 3780.0L) * sin4 + (761.0L * e6 / 45360.0L) * sin6;
    // atan2 equals the arctangent of the quotient wherever the denominator is
    // positive, as it is over Europe, and keeps the right quadrant beyond.
    const long double lam =
        kLon0 + Atan2(de * sc, asp.d * rho * cb0 * cc - asp.d * asp.d * dn * sb0 * sc);
    Latitude = phi * kRadToDeg;
    Longitude = ReducedLongitude(lam) * kRadToDeg;
    return true;
}

} // namespace zx
