#pragma once

// The four reference ellipsoids and the numberings by which operations pick
// them.  An ellipsoid is defined by its semi-major axis and inverse
// flattening; e² and 1 − e² are derived once so that every routine reads the
// same digits.
//
// π and the degree/radian factors live here too, at the full precision of
// long double: every folder converts angles with these and no other digits.

#include <numbers>

namespace zx {

inline constexpr long double kPi = std::numbers::pi_v<long double>;
inline constexpr long double kDegToRad = kPi / 180.0L;
inline constexpr long double kRadToDeg = 180.0L / kPi;

struct Ellipsoid {
    long double a;                  // semi-major axis (m)
    long double inverseFlattening;  // 1/f
    long double e2;                 // first eccentricity squared
    long double oneMinusE2;         // 1 − e² = (b/a)²

    constexpr long double BOverA() const { return 1.0L - 1.0L / inverseFlattening; }
    constexpr long double B() const { return a * BOverA(); }
};

// e² = 1 − (b/a)², b/a = 1 − f.
constexpr Ellipsoid EllipsoidFromFlattening(long double a, long double inverseFlattening) {
    const long double bOverA = 1.0L - 1.0L / inverseFlattening;
    return {a, inverseFlattening, 1.0L - bOverA * bOverA, bOverA * bOverA};
}

inline constexpr Ellipsoid kBessel = EllipsoidFromFlattening(6377397.15508L, 299.15281535132334L);
inline constexpr Ellipsoid kKrasovsky = EllipsoidFromFlattening(6378245.0L, 298.30000316622187L);
inline constexpr Ellipsoid kWgs84 = EllipsoidFromFlattening(6378137.0L, 298.257223563L);
inline constexpr Ellipsoid kGrs80 = EllipsoidFromFlattening(6378137.0L, 298.257222101L);

// The standard and local ETRS89 <-> S-JTSK chains carry e² and 1 − e² as
// stored decimal constants rather than deriving them from 1/f; the digits
// differ from the derived ones around 1e-11 and change results at the 0.1 mm
// level, so they are kept exactly as published with those transformations.
inline constexpr Ellipsoid kBesselStoredE2{6377397.15508L, 299.15281535132334L, 0.00667437223062L,
                                           0.99332562776938L};
inline constexpr Ellipsoid kGrs80StoredE2{6378137.0L, 298.257222101L, 0.006694380022901L,
                                          0.993305619977099L};

// Numberings.  Each operation takes the number of its own numbering; an
// out-of-range number gives nullptr.

// Geocentric output (GeoToXyzText, GeocentricXyz entries): 1 Bessel,
// 2 Krasovskij, 3 WGS84, 4 GRS80.
constexpr const Ellipsoid* GeocentricOutputEllipsoid(int number) {
    switch (number) {
    case 1: return &kBessel;
    case 2: return &kKrasovsky;
    case 3: return &kWgs84;
    case 4: return &kGrs80;
    default: return nullptr;
    }
}

// Geocentric input (XyzToGeographic): 1 WGS84, 2 Bessel, 3 Krasovskij, 4 GRS80.
constexpr const Ellipsoid* GeocentricInputEllipsoid(int number) {
    switch (number) {
    case 1: return &kWgs84;
    case 2: return &kBessel;
    case 3: return &kKrasovsky;
    case 4: return &kGrs80;
    default: return nullptr;
    }
}

// Transverse Mercator operations: 1 WGS84, 2 GRS80.
constexpr const Ellipsoid* TransverseMercatorEllipsoid(int number) {
    switch (number) {
    case 1: return &kWgs84;
    case 2: return &kGrs80;
    default: return nullptr;
    }
}

// Geodesic distance (VincentyDistance): 1 GRS80, 2 WGS84, 3 Bessel, 4 Krasovskij.
constexpr const Ellipsoid* GeodesicDistanceEllipsoid(int number) {
    switch (number) {
    case 1: return &kGrs80;
    case 2: return &kWgs84;
    case 3: return &kBessel;
    case 4: return &kKrasovsky;
    default: return nullptr;
    }
}

} // namespace zx
