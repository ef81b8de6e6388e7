#pragma once

// The conformal latitude χ of an ellipsoid by its tangent, the form in which
// it stays exact up to the poles (Karney, Transverse Mercator with an accuracy
// of a few nanometers, J. Geodesy 85 (2011), eqs. 7-9 and 19-21).  e2 is the
// first eccentricity squared, |e2| ≤ kEccentricAtanhMaxE2.

namespace zx {

// tan χ of the latitude with tangent tau.
long double ConformalTangent(long double tau, long double e2);

// The tangent of the latitude whose conformal latitude has tangent taup, by
// Newton's method; false when it does not settle (input that is not finite).
bool GeodeticTangent(long double& tau, long double taup, long double e2);

} // namespace zx
