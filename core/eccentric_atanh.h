#pragma once

// e·atanh(e·x) for the eccentricity e of an ellipsoid and |x| ≤ 1: the term
// by which the isometric and conformal latitudes of the ellipsoid differ
// from the sphere's (Karney, Transverse Mercator with an accuracy of a few
// nanometers, J. Geodesy 85 (2011), eq. 8; Snyder, Map Projections - A
// Working Manual, eq. 3-7).  The library's atanh and log of long doubles cost
// several times a short series, and e·x is small on any terrestrial
// ellipsoid, so the Taylor series
//     e·atanh(e·x) = e²·x·Σ (e²x²)^k / (2k + 1),  k = 0, 1, ...
// is both cheaper and as exact.  It takes e² signed: for a prolate ellipsoid
// (e² < 0) the same series is −|e|·atan(|e|·x).
//
// Carried through k = 8: for |e²| ≤ 0.0068 (GRS80 and WGS84 0.00669, Bessel
// 0.00667, Krasovsky 0.00669) the first term left out is below
// 0.0068⁹/19 < 2e-21 of the sum, under the rounding of a long double.

namespace zx {

inline constexpr long double kEccentricAtanhMaxE2 = 0.0068L;

inline long double EccentricAtanh(long double e2, long double x)
{
    const long double z = e2 * x * x, z2 = z * z, z4 = z2 * z2;
    // Estrin's scheme: the pairs are independent of each other, so the chain
    // of dependent operations is half as long as Horner's.
    const long double tail = (1.0L / 5 + z * (1.0L / 7)) + z2 * (1.0L / 9 + z * (1.0L / 11)) +
                             z4 * ((1.0L / 13 + z * (1.0L / 15)) + z2 * (1.0L / 17));
    return e2 * x * (1.0L + z * (1.0L / 3 + z * tail));
}

} // namespace zx
