#pragma once

// The planar polynomial between the Křovák plane of the Krasovsky ellipsoid
// and S-JTSK (S-42 method "korekční parametry - rovinné"): with z = x + i·y,
// w = z + A0 + A1·z + A2·z² + A3·z³.  The backward direction uses the same
// coefficients negated, a first-order inverse good to about a centimetre.

namespace zx {

void S42PlanarPolynomial(long double& jtskX, long double& jtskY, long double x, long double y);
void S42PlanarPolynomialBackward(long double& x, long double& y, long double jtskX, long double jtskY);

} // namespace zx
