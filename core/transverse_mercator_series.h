#pragma once

#include <array>

namespace zx {

// Krüger's series for the transverse Mercator projection in the third
// flattening n, carried to n^8 as published by Karney (2011), "Transverse
// Mercator with an accuracy of a few nanometers", J. Geodesy 85, 475-485,
// eqs. (35) and (36).  The coefficients depend on the ellipsoid alone, so
// the projections read one constant record per ellipsoid.
struct TransverseMercatorSeries {
    static constexpr int kOrder = 8;

    long double a = 0.0L;    // semi-major axis (m)
    long double f = 0.0L;    // flattening
    long double k0 = 0.0L;   // central scale factor
    long double e2 = 0.0L;   // first eccentricity squared
    long double e = 0.0L;    // sqrt(|e2|)
    long double e2m = 0.0L;  // 1 - e2
    long double n = 0.0L;    // third flattening
    long double b1 = 0.0L;   // rectifying radius divided by a
    long double A = 0.0L;    // rectifying radius (m)
    std::array<long double, kOrder + 1> alpha{};  // forward coefficients, [1..8]
    std::array<long double, kOrder + 1> beta{};   // inverse coefficients, [1..8]
};

// Fills the series for ellipsoid 1 (WGS84) or 2 (GRS80); false for any other number.
bool SetTransverseMercatorSeries(TransverseMercatorSeries& series, int Ellipsoid);

// The series of ellipsoid 1 (WGS84) or 2 (GRS80), filled once; nullptr for
// any other number.
const TransverseMercatorSeries* TransverseMercatorSeriesOf(int Ellipsoid);

} // namespace zx
