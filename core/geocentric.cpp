#include "core/geocentric.h"

#include "core/trig.h"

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
    SinCos(latitude, basis.sinLat, basis.cosLat);
    SinCos(longitude, basis.sinLon, basis.cosLon);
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

void XyzToGeoBowring(const Ellipsoid& ellipsoid, long double& latitude, long double& longitude, long double& height,
                     long double x, long double y, long double z) {
    const long double p = std::sqrt(x * x + y * y);
    if (p == 0) {
        AxisPoint(ellipsoid, latitude, longitude, height, z);
        return;
    }
    const long double a = ellipsoid.a;
    const long double e2 = ellipsoid.e2;
    const long double aOverB = 1.0L / std::sqrt(ellipsoid.oneMinusE2);
    const long double theta = std::atan(z * aOverB / p);
    long double sinTheta, cosTheta;
    SinCos(theta, sinTheta, cosTheta);
    const long double t = (z + e2 * aOverB * a * sinTheta * sinTheta * sinTheta) /
                          (p - e2 * a * cosTheta * cosTheta * cosTheta);
    const long double lat = std::atan(t);
    const long double h = (p - a / std::sqrt(1.0L + ellipsoid.oneMinusE2 * t * t)) * std::sqrt(1.0L + t * t);
    // The half-angle form divides by zero on the meridian 180°.
    const long double lon = x + p == 0 ? kPi : 2.0L * std::atan(y / (x + p));
    latitude = lat;
    longitude = lon;
    height = h;
}

bool XyzToGeoIterative(const Ellipsoid& ellipsoid, long double& latitude, long double& longitude, long double& height,
                       long double x, long double y, long double z) {
    const long double p = std::sqrt(x * x + y * y);
    if (p == 0) {
        AxisPoint(ellipsoid, latitude, longitude, height, z);
        return true;
    }
    const long double a = ellipsoid.a;
    const long double e2 = ellipsoid.e2;
    // atan2 equals the single-argument arc tangent for x > 0 (the whole
    // territory) and keeps the right quadrant elsewhere.
    const long double lon = std::atan2(y, x);
    const long double t = z / p;
    long double lat = std::atan(t / ellipsoid.oneMinusE2);
    long double h = 0;
    bool converged = false;
    for (int pass = 0; pass < kMaxLatitudePasses && !converged; ++pass) {
        long double sinLat, cosLat;
        SinCos(lat, sinLat, cosLat);
        const long double n = a / std::sqrt(1.0L - e2 * sinLat * sinLat);
        h = p / cosLat - n;
        const long double next = std::atan(t / (1.0L - e2 * n / (n + h)));
        converged = std::fabs(lat - next) < 1e-14L;
        lat = next;
    }
    latitude = lat;
    longitude = lon;
    height = h;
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
