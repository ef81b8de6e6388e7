#include "core/gauss_kruger.h"

#include "core/ellipsoid.h"
#include "core/trig.h"

#include <cmath>

namespace zx {

namespace {

constexpr long double kA = 6378245.0L;
constexpr long double kB = 6356863.019L;
constexpr long double kE2 = 0.0066934216L;
constexpr long double kSecondE2 = 0.00673852541468L;
constexpr long double kPolarRadius = kA * kA / kB;

// sin 2φ, sin 4φ, sin 6φ and sin 8φ from one sine and cosine by the
// multiple-angle formulas: the series below need all four.
struct EvenSines {
    long double s2, s4, s6, s8;
};

EvenSines EvenSinesOf(long double angle) {
    long double s2, c2;
    SinCos(2 * angle, s2, c2);
    const long double s4 = 2 * s2 * c2, c4 = c2 * c2 - s2 * s2;
    return {s2, s4, s4 * c2 + c4 * s2, 2 * s4 * c4};
}

// Meridian arc of the Krasovsky ellipsoid in metres, latitude in degrees.
long double MeridianArc(long double latDeg) {
    const EvenSines s = EvenSinesOf(latDeg / kRadToDeg);
    return 111134.861084L * latDeg - 16036.480269L * s.s2 + 16.828067L * s.s4 - 0.021975L * s.s6 +
           0.000031L * s.s8;
}

long double CentralMeridianDeg(long double zone) { return 6.0L * zone - 3.0L; }

// Scale and convergence at latitude lat (sin, cos) and ℓ, with t and η² given
// (the inverse takes them at the footpoint).
void ScaleAndConvergence(long double& scale, long double& convergence, long double sinLat, long double cosLat,
                         long double l, long double t, long double eta2) {
    const long double l2 = l * l;
    const long double c2 = cosLat * cosLat;
    scale = 1 + l2 / 2 * c2 * (1 + eta2) + l2 * l2 / 24 * c2 * c2 * (5 - 4 * t * t);
    convergence = l * sinLat + l2 * l / 3 * sinLat * c2 * (1 + 3 * eta2 + 2 * eta2 * eta2) +
                  l2 * l2 * l / 15 * sinLat * c2 * c2 * (2 - t * t);
}

} // namespace

void KrasovskyGeoToGk(long double& x, long double& y, long double& scale, long double latitude, long double longitude,
                      long double zone, long double& convergence) {
    long double sinLat, cosLat;
    SinCos(latitude, sinLat, cosLat);
    const long double t = sinLat / cosLat;
    const long double t2 = t * t;
    const long double eta2 = kSecondE2 * cosLat * cosLat;
    const long double l = longitude - CentralMeridianDeg(zone) / kRadToDeg;
    const long double l2 = l * l;
    const long double n = kA / std::sqrt(1 - kE2 * sinLat * sinLat);
    const long double c3 = cosLat * cosLat * cosLat;
    const long double c5 = c3 * cosLat * cosLat;

    const long double northing = MeridianArc(latitude * kRadToDeg) + l2 / 2 * n * sinLat * cosLat +
                                 l2 * l2 / 24 * n * sinLat * c3 * (5 - t2 + 9 * eta2 + 4 * eta2 * eta2);
    const long double easting = l * n * cosLat + l2 * l / 6 * n * c3 * (1 - t2 + eta2) +
                                l2 * l2 * l / 120 * n * c5 * (5 - 18 * t2 + t2 * t2 + 14 * eta2 - 58 * t2 * eta2) +
                                500000.0L + 1000000.0L * zone;
    long double k, gamma;
    ScaleAndConvergence(k, gamma, sinLat, cosLat, l, t, eta2);
    x = northing;
    y = easting;
    scale = k;
    convergence = gamma;
}

// Footpoint latitude by the meridian-arc series, then the inverse series in y
// (Krüger; the coefficients of the Czech S-42 practice).
void GkToKrasovskyGeo(long double& zone, long double& latitude, long double& longitude, long double x, long double y,
                      long double& scale, long double& convergence) {
    const long double z = std::trunc(y * 1e-6L);
    const long double yr = y - 1000000.0L * z - 500000.0L;
    const long double l0 = CentralMeridianDeg(z);

    const long double b0 = x / 111134.861084L;
    const long double b0r = b0 / kRadToDeg;
    const EvenSines s = EvenSinesOf(b0r);
    const long double w = 16036.480269L * s.s2 - 16.828067L * s.s4 + 0.021975L * s.s6 - 0.000031L * s.s8;
    long double sinB0, cosB0;
    SinCos(b0r, sinB0, cosB0);
    long double t = sinB0 / cosB0;
    long double eta2 = kSecondE2 * cosB0 * cosB0;
    long double n = kPolarRadius / std::sqrt(1 + eta2);
    const long double b1 = b0 + kRadToDeg * w * (1 + eta2) / n;
    const long double b2 = b1 - 3 * kRadToDeg * t * w * w * eta2 * (1 + eta2) / (2 * n * n);
    const long double bf = b2 - kRadToDeg * w * w * w * eta2 * (1 - t * t + 2 * eta2 - 6 * t * t * eta2) / (2 * n * n * n);

    const long double bfr = bf / kRadToDeg;
    long double sinBf, cosBf;
    SinCos(bfr, sinBf, cosBf);
    t = sinBf / cosBf;
    const long double t2 = t * t;
    eta2 = kSecondE2 * cosBf * cosBf;
    n = kPolarRadius / std::sqrt(1 + eta2);
    const long double n2 = n * n;
    const long double y2 = yr * yr;
    const long double lonDeg = l0 + kRadToDeg * yr / (n * cosBf) - kRadToDeg * y2 * yr * (1 + 2 * t2 + eta2) / (6 * n2 * n * cosBf) +
                               kRadToDeg * y2 * y2 * yr * (5 + 28 * t2 + 24 * t2 * t2 + 6 * eta2 + 8 * eta2 * t2) /
                                   (120 * n2 * n2 * n * cosBf);
    const long double latDeg =
        bf - kRadToDeg * y2 * t * (1 + eta2) / (2 * n2) +
        kRadToDeg * y2 * y2 * t * (5 + 3 * t2 + 6 * eta2 - 6 * eta2 * t2 - 3 * eta2 * eta2 - 9 * eta2 * eta2 * t2) /
            (24 * n2 * n2);

    const long double lat = latDeg / kRadToDeg;
    long double k, gamma;
    long double sinLat, cosLat;
    SinCos(lat, sinLat, cosLat);
    ScaleAndConvergence(k, gamma, sinLat, cosLat, (lonDeg - l0) / kRadToDeg, t, eta2);
    zone = z;
    latitude = lat;
    longitude = lonDeg / kRadToDeg;
    scale = k;
    convergence = gamma;
}

// A longitude that went through degrees -> radians -> degrees can land a few
// units in the last place below a zone boundary (18° comes back as
// 17.99999999999999999); such a point belongs to the zone that starts there.
long double GkZoneOfLongitude(long double longitude) {
    constexpr long double kBoundarySlack = 1e-12L;  // zones, about 1 µm on the ground
    return std::trunc(longitude * kRadToDeg / 6.0L + kBoundarySlack) + 1.0L;
}

void GkZone3ToUtm33(long double& north, long double& east, long double x, long double y) {
    const long double n = 0.9996L * x;
    const long double e = 0.9996L * (y - 3500000.0L) + 500000.0L;
    north = n;
    east = e;
}

} // namespace zx
