#include "core/conformal_latitude.h"

#include "core/eccentric_atanh.h"

#include <cmath>

namespace zx {
namespace {

// Newton's step doubles the correct digits; from taup/(1 − e²) three passes
// settle any finite point, so this cap only stops runaway input.
constexpr int kNewtonPassCap = 20;
// Relative to max(1, |τ′|); the step taken after it leaves an error of its
// square.
constexpr long double kTolerance = 1e-13L;

// sinh y for |y| ≤ 0.007 (the eccentric atanh): the series through y⁷ leaves
// out y⁹/9!, less than 2e-23 of the value.  The library's sinh of a long
// double costs several times this.
long double SinhOfSmall(long double y)
{
    const long double y2 = y * y;
    return y * (1.0L + y2 * (1.0L / 6) * (1.0L + y2 * (1.0L / 20) * (1.0L + y2 * (1.0L / 42))));
}

} // namespace

long double ConformalTangent(long double tau, long double e2)
{
    const long double sec = std::sqrt(1.0L + tau * tau);
    const long double sig = SinhOfSmall(EccentricAtanh(e2, tau / sec));
    return std::sqrt(1.0L + sig * sig) * tau - sig * sec;
}

bool GeodeticTangent(long double& tau, long double taup, long double e2)
{
    const long double e2m = 1.0L - e2;
    const long double tol = kTolerance * std::fmax(1.0L, std::fabs(taup));
    // τ′ ≈ (1 − e²)·τ near the equator, the start Karney's GeographicLib takes.
    long double t = taup / e2m;
    for (int pass = 0; pass < kNewtonPassCap; ++pass) {
        const long double sec = std::sqrt(1.0L + t * t);
        const long double taua = ConformalTangent(t, e2);
        const long double dtau =
            (taup - taua) * (1.0L + e2m * t * t) / (e2m * sec * std::sqrt(1.0L + taua * taua));
        t += dtau;
        if (!(std::fabs(dtau) >= tol)) {
            tau = t;
            return std::isfinite(t);
        }
    }
    return false;
}

} // namespace zx
