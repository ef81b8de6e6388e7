/*
 * Adds the complex cubic correction going forward and subtracts it going back, each evaluated at
 * that direction's own input point rather than solved for an exact inverse.
 */
#include "core/s42_polynomial.h"

#include <complex>

namespace zx {

namespace {

using Complex = std::complex<long double>;

// |A0| is about 188, so the A1 term alone makes a forward-then-backward round trip miss by about
// 4.5e-5 × 188 ≈ 0.009.
constexpr Complex kA0{-154.145L, -108.6498L};
constexpr Complex kA1{-4.10689e-6L, 4.534012e-5L};
constexpr Complex kA2{3.5714e-13L, 1.22203e-12L};
constexpr Complex kA3{-1.17053e-18L, -1.70403e-18L};

Complex Apply(Complex z, long double sign) {
    return z + sign * (kA0 + kA1 * z + kA2 * z * z + kA3 * z * z * z);
}

} // namespace

void S42PlanarPolynomial(long double& jtskX, long double& jtskY, long double x, long double y) {
    const Complex w = Apply({x, y}, 1.0L);
    jtskX = w.real();
    jtskY = w.imag();
}

void S42PlanarPolynomialBackward(long double& x, long double& y, long double jtskX, long double jtskY) {
    const Complex w = Apply({jtskX, jtskY}, -1.0L);
    x = w.real();
    y = w.imag();
}

} // namespace zx
