#include "core/etrs_lcc.h"

#include "core/arc_tangent.h"
#include "core/conformal_latitude.h"
#include "core/eccentric_atanh.h"
#include "core/ellipsoid.h"
#include "core/etrs_plane_constants.h"
#include "core/trig.h"

#include <cmath>

namespace zx {
namespace {

using namespace etrs_plane;

constexpr long double kLat1 = 0.6108652381980153506L;  // 35°
constexpr long double kLat2 = 1.1344640137963142225L;  // 65°
constexpr long double kFalseEasting = 4000000.0L;
constexpr long double kFalseNorthing = 2800000.0L;
constexpr long double kCheckTolerance = 1e-6L;  // m

// Isometric latitude of the latitude with sine s (Snyder, Map Projections - A
// Working Manual, eq. 3-7 in log form), its eccentric term by the series.
long double IsometricOfSine(long double s)
{
    return 0.5L * std::log((1.0L + s) / (1.0L - s)) - EccentricAtanh(kE2, s);
}

long double Isometric(long double phi) { return IsometricOfSine(Sin(phi)); }

long double M(long double phi)
{
    const long double s = Sin(phi);
    return Cos(phi) / std::sqrt(1.0L - kE2 * s * s);
}

// Cone constant n, aF and the radius r0 of the origin parallel (Snyder eqs. 15-8 to 15-10).
struct Cone {
    long double n, aF, r0;
};

Cone MakeCone()
{
    const long double psi1 = Isometric(kLat1);
    const long double n = std::log(M(kLat1) / M(kLat2)) / (Isometric(kLat2) - psi1);
    const long double aF = kGrs80.a * M(kLat1) * std::exp(n * psi1) / n;
    return {n, aF, aF / std::exp(n * Isometric(kLat0))};
}

// The cone depends on constants only.
const Cone& TheCone()
{
    static const Cone cone = MakeCone();
    return cone;
}

void Forward(const Cone& cone, long double& northing, long double& easting, long double phi, long double lam)
{
    const long double r = cone.aF / std::exp(cone.n * Isometric(phi));
    // The cone is cut on the meridian opposite the origin: longitudes are
    // counted within ±180° of it.
    const long double theta = -cone.n * ReducedLongitude(lam - kLon0);
    long double sinTheta, cosTheta;
    SinCos(theta, sinTheta, cosTheta);
    easting = kFalseEasting - r * sinTheta;
    northing = cone.r0 + kFalseNorthing - r * cosTheta;
}

} // namespace

bool Etrs89GeoToLcc(long double& Northing, long double& Easting, long double Latitude, long double Longitude)
{
    Northing = Easting = kNaN;
    if (!IsGeographicPosition(Latitude, Longitude))
        return false;
    long double northing, easting;
    Forward(TheCone(), northing, easting, Latitude, Longitude);
    return StoreFinitePosition(Northing, Easting, northing, easting);
}

bool LccToEtrs89Geo(long double& Latitude, long double& Longitude, long double Northing, long double Easting)
{
    Latitude = Longitude = kNaN;
    if (!std::isfinite(Northing) || !std::isfinite(Easting))
        return false;
    const Cone& cone = TheCone();
    const long double x = cone.r0 - Northing + kFalseNorthing;
    const long double y = kFalseEasting - Easting;
    // atan2 equals the arctangent of y/x wherever the cone's plane is used
    // (x > 0) and keeps the right quadrant beyond it.
    const long double dlam = -Atan2(y, x) / cone.n;
    if (std::fabs(dlam) > kPi)  // the sector of the plane that no longitude reaches
        return false;
    const long double lam = ReducedLongitude(kLon0 + dlam);
    const long double rho = std::sqrt(x * x + y * y);
    // The isometric latitude ψ of the point's parallel (Snyder eq. 15-9
    // solved for it); the tangent of the conformal latitude is sinh ψ, and
    // the latitude's own tangent follows from it by Newton's method.
    const long double psi = std::log(cone.aF / rho) / cone.n;
    long double phi = kPi / 2, s = 1.0L;  // the apex is the pole
    if (rho > 0.0L) {
        const long double q = std::exp(psi);
        long double tau;
        if (!GeodeticTangent(tau, 0.5L * (q - 1.0L / q), kE2))
            return false;
        phi = Atan(tau);
        s = tau / std::sqrt(1.0L + tau * tau);
    }
    // Far beyond the cone's reach no latitude gives the point back: the
    // radius of the parallel found must be the point's, to the tolerance in
    // both plane coordinates (the direction is the point's by construction).
    const long double r = cone.aF / std::exp(cone.n * IsometricOfSine(s));
    if (!(std::fabs(r - rho) * std::fmax(std::fabs(x), std::fabs(y)) <= kCheckTolerance * rho))
        return false;
    Latitude = phi * kRadToDeg;
    Longitude = lam * kRadToDeg;
    return true;
}

} // namespace zx
