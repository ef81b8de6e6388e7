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
constexpr long double kTolerance = 1e-10L;                // m
constexpr long double kFirstStep = 4.84813681109536e-5L;  // 10″
// From the conformal latitude the search walks at most about 70 steps of 10″
// and then halves its step some 45 times; the cap only stops runaway input.
constexpr int kSearchPassCap = 1000;
constexpr long double kCheckTolerance = 1e-6L;  // m

// Isometric latitude (Snyder, Map Projections - A Working Manual, eq. 3-7 in log form).
long double Isometric(long double phi)
{
    const long double s = Sin(phi);
    return 0.5L * (std::log((1.0L + s) / (1.0L - s)) - kE * std::log((1.0L + kE * s) / (1.0L - kE * s)));
}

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

void Forward(const Cone& cone, long double& northing, long double& easting, long double phi, long double lam)
{
    const long double r = cone.aF / std::exp(cone.n * Isometric(phi));
    // The cone is cut on the meridian opposite the origin: longitudes are
    // counted within ±180° of it.
    const long double theta = -cone.n * ReducedLongitude(lam - kLon0);
    easting = kFalseEasting - r * Sin(theta);
    northing = cone.r0 + kFalseNorthing - r * Cos(theta);
}

int Sign(long double v) { return (v > 0.0L) - (v < 0.0L); }

} // namespace

bool Etrs89GeoToLcc(long double& Northing, long double& Easting, long double Latitude, long double Longitude)
{
    Northing = Easting = kNaN;
    if (!IsGeographicPosition(Latitude, Longitude))
        return false;
    long double northing, easting;
    Forward(MakeCone(), northing, easting, Latitude, Longitude);
    return StoreFinitePosition(Northing, Easting, northing, easting);
}

bool LccToEtrs89Geo(long double& Latitude, long double& Longitude, long double Northing, long double Easting)
{
    Latitude = Longitude = kNaN;
    if (!std::isfinite(Northing) || !std::isfinite(Easting))
        return false;
    const Cone cone = MakeCone();
    const long double x = cone.r0 - Northing + kFalseNorthing;
    const long double y = kFalseEasting - Easting;
    // atan2 equals the arctangent of y/x wherever the cone's plane is used
    // (x > 0) and keeps the right quadrant beyond it.
    const long double dlam = -std::atan2(y, x) / cone.n;
    if (std::fabs(dlam) > kPi)  // the sector of the plane that no longitude reaches
        return false;
    const long double lam = ReducedLongitude(kLon0 + dlam);
    const long double rho = std::hypot(x, y);
    long double phi = std::asin(std::tanh(std::log(cone.aF / rho) / cone.n));  // conformal latitude

    // Search on the latitude with the longitude fixed: walk in 10″ steps
    // towards the given northing and halve the step at every overshoot.
    long double step = kFirstStep;
    long double northing, easting;
    Forward(cone, northing, easting, phi, lam);
    int sign = Sign(northing - Northing);
    bool settled = false;
    for (int pass = 0; pass < kSearchPassCap && !settled; ++pass) {
        Forward(cone, northing, easting, phi, lam);
        if ((std::fabs(easting - Easting) <= kTolerance && std::fabs(northing - Northing) <= kTolerance) ||
            sign == 0) {
            settled = true;
            break;
        }
        const int newSign = Sign(northing - Northing);
        if (newSign != sign)
            step /= 2.0L;
        sign = newSign;
        const long double next = phi - sign * step;
        // A step below the resolution of the latitude can no longer improve it.
        settled = next == phi;
        phi = next;
    }
    // Far beyond the cone's reach the search ends on a pole that does not
    // give the point back.
    Forward(cone, northing, easting, phi, lam);
    if (!settled || !(std::fabs(northing - Northing) <= kCheckTolerance) ||
        !(std::fabs(easting - Easting) <= kCheckTolerance))
        return false;
    Latitude = phi * kRadToDeg;
    Longitude = lam * kRadToDeg;
    return true;
}

} // namespace zx
