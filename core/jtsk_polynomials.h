#pragma once

// The two polynomial corrections of the S-JTSK chain.  Coordinates in metres.

namespace zx {

// dX, dY (m) of the S-JTSK/05 realisation at the S-JTSK point X, Y: the
// conformal polynomial of degree 4 about X = 1089000, Y = 654000.
void Jtsk05PolynomialCorrection(long double& dX, long double& dY, long double x, long double y);

// dLat, dLon (radians) of the S-42 geographic method at the S-JTSK point X, Y:
// the third-degree polynomial in X·10⁻⁶, Y·10⁻⁶ whose coefficients give arc seconds.
void JtskPolynomialCorrection(long double& dLat, long double& dLon, long double x, long double y);

} // namespace zx
