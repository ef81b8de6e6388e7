/*
 * Computes the ellipsoidal distance by looking up the axes and flattening in a table of four
 * ellipsoids, then iterating the longitude difference on the auxiliary sphere until two passes
 * differ by at most the tolerance. From the settled σ, cos²α and cos 2σm, the series A and B give
 * the distance. Every false return leaves the failure distance in place.
 */
#include "core/vincenty_distance.h"

#include "core/ellipsoid.h"
#include "core/trig.h"

#include <cmath>

namespace zx {

namespace {

// The semi-minor axes are the published ones, not derived from 1/f; they
// differ from the derived values in the fifth decimal.
struct VincentyEllipsoid {
    long double a;
    long double b;
    long double f;
};

// Numbers 1 to 4 pick the rows in their order; any other number gives nullptr, which
// VincentyDistance turns into false.
const VincentyEllipsoid* VincentyEllipsoidByNumber(int number)
{
    static constexpr VincentyEllipsoid kTable[] = {
        {6378137.0L, 6356752.31414L, 1.0L / 298.257222101L},          // GRS80
        {6378137.0L, 6356752.31425L, 1.0L / 298.257223563L},          // WGS84
        {6377397.15508L, 6356078.9629L, 1.0L / 299.15281535132334L},  // Bessel
        {6378245.0L, 6356863.01877L, 1.0L / 298.30000316622187L},     // Krasovskij
    };
    if (number < 1 || number > 4)
        return nullptr;
    return &kTable[number - 1];
}

// In radians, since lambda is compared after the conversion by kDegToRad.
constexpr long double kLambdaTolerance = 1e-12L;

} // namespace

bool VincentyDistance(int ellipsoid, long double& distance, long double latitude1, long double longitude1,
                      long double latitude2, long double longitude2)
{
    // Set before any check, so each early false return already carries the failure distance.
    distance = kVincentyFailureDistance;
    const VincentyEllipsoid* e = VincentyEllipsoidByNumber(ellipsoid);
    if (e == nullptr)
        return false;
    // Identical inputs skip the iteration, where sinSigma would be 0 and the division for sinAlpha
    // undefined.
    if (latitude2 - latitude1 == 0.0L && longitude2 - longitude1 == 0.0L) {
        distance = 0.0L;
        return true;
    }

    const long double f = e->f;
    const long double L = (longitude2 - longitude1) * kDegToRad;
    // Reduced latitudes on the auxiliary sphere: tan U = (1 − f) tan φ.
    const long double U1 = std::atan((1.0L - f) * std::tan(latitude1 * kDegToRad));
    const long double U2 = std::atan((1.0L - f) * std::tan(latitude2 * kDegToRad));
    const long double sinU1 = Sin(U1), cosU1 = Cos(U1);
    const long double sinU2 = Sin(U2), cosU2 = Cos(U2);

    // The longitude difference on the ellipsoid is the first guess for the one on the sphere.
    long double lambda = L;
    long double sinSigma = 0, cosSigma = 0, sigma = 0, cos2Alpha = 0, cos2SigmaM = 0;
    int passes = 0;
    bool settled = false;
    while (!settled && passes < kVincentyPassCap) {
        ++passes;
        const long double sinLambda = Sin(lambda), cosLambda = Cos(lambda);
        const long double t1 = cosU2 * sinLambda;
        const long double t2 = cosU1 * sinU2 - sinU1 * cosU2 * cosLambda;
        sinSigma = std::sqrt(t1 * t1 + t2 * t2);
        if (sinSigma == 0.0L) {
            // Coincident points reached through the longitude (e.g. 0° and 360°).
            distance = 0.0L;
            return true;
        }
        cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        sigma = std::atan2(sinSigma, cosSigma);
        const long double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        cos2Alpha = 1.0L - sinAlpha * sinAlpha;
        // On the equator cos²α is 0 and the term has no meaning.
        cos2SigmaM = cos2Alpha != 0.0L ? cosSigma - 2.0L * sinU1 * sinU2 / cos2Alpha : 0.0L;
        const long double C = f / 16.0L * cos2Alpha * (4.0L + f * (4.0L - 3.0L * cos2Alpha));
        const long double next =
            L + (1.0L - C) * f * sinAlpha *
                    (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (2.0L * cos2SigmaM * cos2SigmaM - 1.0L)));
        // sigma, cos2Alpha and cos2SigmaM kept for below come from the lambda before this update,
        // which differs from the new one by at most the tolerance.
        settled = std::fabs(next - lambda) <= kLambdaTolerance;
        lambda = next;
    }
    // Settling only on the last allowed pass is still taken as failure.
    if (passes >= kVincentyPassCap)
        return false;

    const long double a2 = e->a * e->a, b2 = e->b * e->b;
    // cos²α times the second eccentricity squared, taken from the table's published b rather than
    // from f.
    const long double u2 = cos2Alpha * (a2 - b2) / b2;
    const long double A = 1.0L + u2 / 16384.0L * (4096.0L + u2 * (-768.0L + u2 * (320.0L - 175.0L * u2)));
    const long double B = u2 / 1024.0L * (256.0L + u2 * (-128.0L + u2 * (74.0L - 47.0L * u2)));
    const long double c2 = cos2SigmaM * cos2SigmaM;
    const long double deltaSigma =
        B * sinSigma *
        (cos2SigmaM + B / 4.0L *
                          (cosSigma * (2.0L * c2 - 1.0L) -
                           B / 6.0L * cos2SigmaM * (4.0L * sinSigma * sinSigma - 3.0L) * (4.0L * c2 - 3.0L)));
    // s = b·A·(σ − Δσ), in metres since a and b are in metres.
    distance = e->b * A * (sigma - deltaSigma);
    return true;
}

} // namespace zx
