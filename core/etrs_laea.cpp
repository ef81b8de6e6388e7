#include "core/etrs_laea.h"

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

// Authalic q (Snyder, Map Projections - A Working Manual, eq. 3-12).
long double Q(long double phi)
{
    const long double s = Sin(phi);
    return kOneMinusE2 * (s / (1.0L - kE2 * s * s) - std::log((1.0L - kE * s) / (1.0L + kE * s)) / kTwoE);
}

// The quantities of the oblique aspect that depend only on the centre (Snyder eqs. 3-12, 3-13, 24-19, 24-20).
struct Aspect {
    long double qp, beta0, rq, d;
};

Aspect MakeAspect()
{
    const long double qp = kOneMinusE2 * (kOneOverOneMinusE2 - std::log(kOneMinusEOverOnePlusE) / kTwoE);
    const long double beta0 = std::asin(Q(kLat0) / qp);
    const long double rq = kGrs80.a * std::sqrt(qp / 2.0L);
    const long double s0 = Sin(kLat0);
    const long double d = kGrs80.a * Cos(kLat0) / (std::sqrt(1.0L - kE2 * s0 * s0) * rq * Cos(beta0));
    return {qp, beta0, rq, d};
}

} // namespace

bool Etrs89GeoToLaea(long double& Northing, long double& Easting, long double Latitude, long double Longitude)
{
    Northing = Easting = kNaN;
    if (!IsGeographicPosition(Latitude, Longitude))
        return false;
    const Aspect asp = MakeAspect();
    // At the poles rounding can lift |q/qP| a hair above 1.
    const long double beta = std::asin(std::clamp(Q(Latitude) / asp.qp, -1.0L, 1.0L));
    const long double dl = Longitude - kLon0;
    long double sb0, cb0, sb, cb, sdl, cdl;
    SinCos(asp.beta0, sb0, cb0);
    SinCos(beta, sb, cb);
    SinCos(dl, sdl, cdl);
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
    const Aspect asp = MakeAspect();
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
    const long double c = 2.0L * std::asin(half);
    long double sb0, cb0, sc, cc;
    SinCos(asp.beta0, sb0, cb0);
    SinCos(c, sc, cc);
    const long double betap = std::asin(std::clamp(cc * sb0 + asp.d * dn * sc * cb0 / rho, -1.0L, 1.0L));
    // Latitude from the authalic latitude (Snyder eq. 3-18).
    const long double e4 = kE2 * kE2, e6 = e4 * kE2;
    const long double phi = betap + (kE2 / 3.0L + 31.0L * e4 / 180.0L + 517.0L * e6 / 5040.0L) * Sin(2.0L * betap) +
                            (23.0L * e4 / 360.0L + 251.0L * e6 / 3780.0L) * Sin(4.0L * betap) +
                            (761.0L * e6 / 45360.0L) * Sin(6.0L * betap);
    // atan2 equals the arctangent of the quotient wherever the denominator is
    // positive, as it is over Europe, and keeps the right quadrant beyond.
    const long double lam =
        kLon0 + std::atan2(de * sc, asp.d * rho * cb0 * cc - asp.d * asp.d * dn * sb0 * sc);
    Latitude = phi * kRadToDeg;
    Longitude = ReducedLongitude(lam) * kRadToDeg;
    return true;
}

} // namespace zx
