#include "core/geocentric.h"

#include "core/arc_tangent.h"
#include "core/geographic_sincos.h"

#include <cmath>

namespace zx {

namespace {


// Enough for any finite point: each pass shrinks the latitude error by about e².
constexpr int kMaxLatitudePasses = 50;

// On the rotation axis the longitude is undefined and the formulas divide by
// p = 0; the point is the pole of the side of z (the centre counts as north).
void AxisPoint(const Ellipsoid& ellipsoid, long double& latitude, long double& longitude, long double& height,
               long double z) {
    latitude = z < 0 ? -kPi / 2 : kPi / 2;
    longitude = 0;
    height = std::fabs(z) - ellipsoid.a * std::sqrt(ellipsoid.oneMinusE2);
}

} // namespace

GeoToXyzBasis GeoToXyzBasisOf(const Ellipsoid& ellipsoid, long double latitude, long double longitude) {
    GeoToXyzBasis basis;
    SinCosOfLatitude(latitude, basis.sinLat, basis.cosLat);
    SinCosOfLongitude(longitude, basis.sinLon, basis.cosLon);
    basis.n = ellipsoid.a / std::sqrt(1.0L - ellipsoid.e2 * basis.sinLat * basis.sinLat);
    return basis;
}

GeoToXyzBasis GeoToXyzBasisOf(const Ellipsoid& ellipsoid, const GeoSines& position) {
    GeoToXyzBasis basis;
    basis.sinLat = position.sinLat;
    basis.cosLat = position.cosLat;
    basis.sinLon = position.sinLon;
    basis.cosLon = position.cosLon;
    basis.n = ellipsoid.a / std::sqrt(1.0L - ellipsoid.e2 * basis.sinLat * basis.sinLat);
    return basis;
}

void GeoToXyz(const Ellipsoid& ellipsoid, const GeoToXyzBasis& basis, long double& x, long double& y, long double& z,
              long double height) {
    const long double r = (basis.n + height) * basis.cosLat;
    x = r * basis.cosLon;
    y = r * basis.sinLon;
    z = (ellipsoid.oneMinusE2 * basis.n + height) * basis.sinLat;
}

void GeoToXyz(const Ellipsoid& ellipsoid, long double& x, long double& y, long double& z, long double latitude,
              long double longitude, long double height) {
    GeoToXyz(ellipsoid, GeoToXyzBasisOf(ellipsoid, latitude, longitude), x, y, z, height);
}

namespace {

// Bowring's tan φ and h of a point off the axis (p > 0).
void BowringTangent(const Ellipsoid& ellipsoid, long double& t, long double& h, long double p, long double z) {
    const long double a = ellipsoid.a;
    const long double e2 = ellipsoid.e2;
    const long double aOverB = 1.0L / std::sqrt(ellipsoid.oneMinusE2);
    // θ = atan(z·a/(b·p)) enters by its sine and cosine alone.
    const long double tanTheta = z * aOverB / p;
    const long double cosTheta = 1.0L / std::sqrt(1.0L + tanTheta * tanTheta);
    const long double sinTheta = tanTheta * cosTheta;
    t = (z + e2 * aOverB * a * sinTheta * sinTheta * sinTheta) / (p - e2 * a * cosTheta * cosTheta * cosTheta);
    h = (p - a / std::sqrt(1.0L + ellipsoid.oneMinusE2 * t * t)) * std::sqrt(1.0L + t * t);
}

} // namespace

void XyzToGeoBowring(const Ellipsoid& ellipsoid, long double& latitude, long double& longitude, long double& height,
                     long double x, long double y, long double z) {
    const long double p = std::sqrt(x * x + y * y);
    if (p == 0) {
        AxisPoint(ellipsoid, latitude, longitude, height, z);
        return;
    }
    long double t, h;
    BowringTangent(ellipsoid, t, h, p, z);
    const long double lat = Atan(t);
    // The half-angle form divides by zero on the meridian 180°.
    const long double lon = x + p == 0 ? kPi : 2.0L * Atan(y / (x + p));
    latitude = lat;
    longitude = lon;
    height = h;
}

long double XyzToHeightBowring(const Ellipsoid& ellipsoid, long double x, long double y, long double z) {
    const long double p = std::sqrt(x * x + y * y);
    long double t, h;
    if (p == 0) {
        long double latitude, longitude;
        AxisPoint(ellipsoid, latitude, longitude, h, z);
        return h;
    }
    BowringTangent(ellipsoid, t, h, p, z);
    return h;
}

namespace {

// The classic pass φ' = atan(z/p / (1 − e²·N/(N + h))) carried on t = tan φ:
// with N = a/√(1 − e²·sin²φ) and h = p/cos φ − N it reads
//   N/(N + h) = a / (p·√(1 + (1 − e²)·t²)),  h = p·√(1 + t²) − N,
// so a pass needs square roots and divisions only.  Same passes, same stop as
// on φ itself: |φ − φ'| = atan(|t − t'| / (1 + t·t')).  p > 0.  The height is
// that of the last pass, taken once from the tangent that pass started from.
bool LatitudeTangent(const Ellipsoid& ellipsoid, long double& tanLatitude, long double& height, long double p,
                     long double z) {
    const long double a = ellipsoid.a;
    const long double e2 = ellipsoid.e2;
    const long double oneMinusE2 = ellipsoid.oneMinusE2;
    const long double zOverP = z / p;
    long double t = zOverP / oneMinusE2;
    long double lastStart = t;
    bool converged = false;
    for (int pass = 0; pass < kMaxLatitudePasses && !converged; ++pass) {
        const long double root = std::sqrt(1.0L + oneMinusE2 * t * t);
        const long double next = zOverP / (1.0L - e2 * a / (p * root));
        converged = std::fabs(next - t) < 1e-14L * (1.0L + t * next);
        lastStart = t;
        t = next;
    }
    const long double root = std::sqrt(1.0L + oneMinusE2 * lastStart * lastStart);
    const long double secant = std::sqrt(1.0L + lastStart * lastStart);
    tanLatitude = t;
    height = p * secant - a * secant / root;
    return converged;
}

} // namespace

bool XyzToGeoIterative(const Ellipsoid& ellipsoid, long double& latitude, long double& longitude, long double& height,
                       long double x, long double y, long double z) {
    const long double p = std::sqrt(x * x + y * y);
    if (p == 0) {
        AxisPoint(ellipsoid, latitude, longitude, height, z);
        return true;
    }
    // atan2 equals the single-argument arc tangent for x > 0 (the whole
    // territory) and keeps the right quadrant elsewhere.
    longitude = Atan2(y, x);
    long double t;
    const bool converged = LatitudeTangent(ellipsoid, t, height, p, z);
    latitude = Atan(t);
    return converged;
}

bool XyzToGeoIterative(const Ellipsoid& ellipsoid, long double& latitude, long double& longitude, long double& height,
                       GeoSines& position, long double x, long double y, long double z) {
    const long double p = std::sqrt(x * x + y * y);
    if (p == 0) {
        AxisPoint(ellipsoid, latitude, longitude, height, z);
        position = {latitude < 0 ? -1.0L : 1.0L, 0.0L, 0.0L, 1.0L};
        return true;
    }
    longitude = Atan2(y, x);
    long double t;
    const bool converged = LatitudeTangent(ellipsoid, t, height, p, z);
    latitude = Atan(t);
    const long double secant = std::sqrt(1.0L + t * t);
    position = {t / secant, 1.0L / secant, y / p, x / p};
    return converged;
}

bool XyzToGeoIterativeSine(const Ellipsoid& ellipsoid, long double& sinLatitude, long double& longitude,
                           long double& height, long double x, long double y, long double z) {
    const long double p = std::sqrt(x * x + y * y);
    if (p == 0) {
        long double latitude;
        AxisPoint(ellipsoid, latitude, longitude, height, z);
        sinLatitude = latitude < 0 ? -1.0L : 1.0L;
        return true;
    }
    longitude = Atan2(y, x);
    long double t;
    const bool converged = LatitudeTangent(ellipsoid, t, height, p, z);
    sinLatitude = t / std::sqrt(1.0L + t * t);
    return converged;
}

bool XyzToGeographic(int ellipsoid, long double& latitude, long double& longitude, long double& height, long double x,
                     long double y, long double z) {
    const Ellipsoid* chosen = GeocentricInputEllipsoid(ellipsoid);
    if (chosen == nullptr) return false;
    XyzToGeoBowring(*chosen, latitude, longitude, height, x, y, z);
    return true;
}

} // namespace zx
