#include "core/etrs_lcc.h"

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
// Newton's method on the latitude converges quadratically from the conformal
// latitude: four or five steps; the cap only stops runaway input.
constexpr int kNewtonPassCap = 20;
constexpr long double kLatitudeResolution = 1e-17L;  // rad, a few hundredths of a nanometre
constexpr long double kCheckTolerance = 1e-6L;       // m

// Isometric latitude of the latitude with sine s (Snyder, Map Projections - A
// Working Manual, eq. 3-7 in log form).
long double IsometricOfSine(long double s)
{
    return 0.5L * (std::log((1.0L + s) / (1.0L - s)) - kE * std::log((1.0L + kE * s) / (1.0L - kE * s)));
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
    const long double dlam = -std::atan2(y, x) / cone.n;
    if (std::fabs(dlam) > kPi)  // the sector of the plane that no longitude reaches
        return false;
    const long double lam = ReducedLongitude(kLon0 + dlam);
    const long double rho = std::hypot(x, y);
    // The isometric latitude of the point's parallel (Snyder eq. 15-9 solved
    // for it), then the geodetic latitude that has it by Newton's method
    // from the conformal latitude (Karney, Transverse Mercator with an
    // accuracy of a few nanometers, J. Geodesy 85 (2011), eq. 19 ff.); a few
    // steps reach the resolution of the latitude.
    const long double psi = std::log(cone.aF / rho) / cone.n;
    long double phi = std::asin(std::tanh(psi));
    bool settled = !std::isfinite(psi);  // the apex is the pole the conformal latitude already gives
    for (int pass = 0; pass < kNewtonPassCap && !settled; ++pass) {
        long double s, c;
        SinCos(phi, s, c);
        const long double w = 1.0L - kE2 * s * s;
        const long double step = (IsometricOfSine(s) - psi) * w * c / (1.0L - kE2);
        if (!std::isfinite(step))
            break;
        phi -= step;
        settled = std::fabs(step) <= kLatitudeResolution;
    }
    // Far beyond the cone's reach no latitude gives the point back.
    long double northing, easting;
    Forward(cone, northing, easting, phi, lam);
    if (!settled || !(std::fabs(northing - Northing) <= kCheckTolerance) ||
        !(std::fabs(easting - Easting) <= kCheckTolerance))
        return false;
    Latitude = phi * kRadToDeg;
    Longitude = lam * kRadToDeg;
    return true;
}

} // namespace zx
