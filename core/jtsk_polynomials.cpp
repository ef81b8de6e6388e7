/*
 * Evaluates the two plane polynomials of the S-JTSK chain: one gives metre shifts of the S-JTSK/05
 * realisation, the other latitude and longitude shifts in radians. Neither keeps any state, and
 * each works from X and Y alone.
 */
#include "core/jtsk_polynomials.h"

#include "core/ellipsoid.h"

namespace zx {

// Correction polynomial of the S-JTSK/05 realisation (ČÚZK, definition of
// S-JTSK/05, 2009).
void Jtsk05PolynomialCorrection(long double& dX, long double& dY, long double x, long double y)
{
    // u and v measure from X = 1089000, Y = 654000. uv and squares are the imaginary and real
    // parts of (u + iv)², and cubicB and cubicA are those of its cube. quartic is the real part of
    // the fourth power, and quarticMixed is a quarter of its imaginary part.
    const long double u = x - 1089000.0L;
    const long double v = y - 654000.0L;
    const long double uv = u * v;
    const long double squares = u * u - v * v;
    const long double cubicA = u * (u * u - 3.0L * v * v);
    const long double cubicB = v * (3.0L * u * u - v * v);
    const long double u2 = u * u, v2 = v * v;
    const long double quartic = u2 * u2 - 6.0L * u2 * v2 + v2 * v2;
    const long double quarticMixed = uv * squares;
    // At the centre point, where u = v = 0, only the constants remain: dX = 0.02946529277 m and dY
    // = 0.02515965696 m.
    dX = 0.02946529277L + 1.193845912e-07L * u + 4.668270147e-07L * v - 3.04747143e-12L * uv +
         9.233980362e-12L * squares + 1.696780024e-18L * cubicA - 4.408314235e-18L * cubicB -
         3.3324334072e-23L * quarticMixed - 3.689471323e-24L * quartic;
    dY = 0.02515965696L - 4.668270147e-07L * u + 1.193845912e-07L * v + 1.8467960724e-11L * uv +
         1.523735715e-12L * squares + 4.408314235e-18L * cubicA + 1.696780024e-18L * cubicB +
         1.4757885292e-23L * quarticMixed - 8.331083518e-24L * quartic;
}

void JtskPolynomialCorrection(long double& dLat, long double& dLon, long double x, long double y)
{
    // Coordinates are scaled to millions of metres, so X = 1100000 gives u = 1.1.
    const long double u = x * 1e-6L;
    const long double v = y * 1e-6L;
    const long double secondsLat = 6.4581309976L - 25.2396636867L * u - 6.31688387734L * v +
                                   25.3931214924L * u * u + 6.479497342L * u * v + 2.8729496693L * v * v -
                                   7.3246633461L * u * u * u - 2.42395424509L * u * u * v -
                                   1.1948940070888L * u * v * v - 0.1977771878L * v * v * v;
    const long double secondsLon = 2.763002544688L - 21.17728368056L * u + 9.7515238404L * v +
                                   20.98226652614L * u * u + 0.929265490037L * u * v - 1.52922105939L * v * v -
                                   5.861019136333L * u * u * u - 2.860928322308L * u * u * v +
                                   0.8723432775432L * u * v * v + 0.438453018241L * v * v * v;
    // One arc second is 1/3600°, about 4.848e-6 rad.
    const long double secondToRadian = (1.0L / 3600.0L) * kDegToRad;
    dLat = secondsLat * secondToRadian;
    dLon = secondsLon * secondToRadian;
}

} // namespace zx
