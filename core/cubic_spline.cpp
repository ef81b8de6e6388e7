/*
 * Evaluates a natural cubic spline through a table of up to 2001 points. The solved second
 * derivatives are kept in the program-wide spline state, so repeated calls on the same table skip
 * the solve. CubicSplineValue checks the table and x first. It solves only when asked, or when the
 * length differs from the last solve. Then it finds x's interval and evaluates that interval's
 * cubic.
 */
#include "core/cubic_spline.h"

#include <vector>

namespace zx {

SplineState spline;

namespace {

// Natural spline: M(0) = M(N) = 0 and, for the inner points,
// μ(i)·M(i−1) + 2·M(i) + λ(i)·M(i+1) = d(i), solved by the tridiagonal sweep.
void SolveSecondDerivatives(int N, std::span<const double> X, std::span<const double> Y)
{
    auto& M = spline.SecondDerivatives;
    M.fill(0.0L);
    std::vector<long double> upper(N + 1, 0.0L), rhs(N + 1, 0.0L);
    for (int i = 1; i < N; ++i) {
        const long double h0 = static_cast<long double>(X[i]) - X[i - 1];
        const long double h1 = static_cast<long double>(X[i + 1]) - X[i];
        const long double lambda = h1 / (h0 + h1);
        const long double mu = 1.0L - lambda;
        const long double d =
            6.0L * ((static_cast<long double>(Y[i + 1]) - Y[i]) / h1 - (static_cast<long double>(Y[i]) - Y[i - 1]) / h0) /
            (h0 + h1);
        // Forward sweep of the tridiagonal solve. upper and rhs stay 0 at row 0 because M(0) is
        // fixed at 0, so the first pivot is exactly 2.
        const long double pivot = 2.0L - mu * upper[i - 1];
        upper[i] = lambda / pivot;
        rhs[i] = (d - mu * rhs[i - 1]) / pivot;
    }
    // Back substitution starts from M(N), which the fill left at 0. M(0) is never written, so both
    // ends stay natural.
    for (int i = N - 1; i >= 1; --i)
        M[i] = rhs[i] - upper[i] * M[i + 1];
    spline.SolvedLastIndex = N;
}

} // namespace

long double CubicSplineValue(int N, std::span<const double> X, std::span<const double> Y, int& code,
                             bool recompute, long double x)
{
    if (N < 1 || N >= kSplineMaxPoints || X.size() <= static_cast<std::size_t>(N) ||
        Y.size() <= static_cast<std::size_t>(N)) {
        code = 1;
        return 0.0L;
    }
    // Written as a negated test so that a NaN x is rejected as well.
    if (!(x >= X[0] && x <= X[N])) {
        code = 3;
        return 0.0L;
    }
    for (int i = 0; i < N; ++i) {
        if (!(X[i] < X[i + 1])) {
            code = 2;
            return 0.0L;
        }
    }
    code = 0;
    if (recompute || spline.SolvedLastIndex != N)
        SolveSecondDerivatives(N, X, Y);

    const auto& M = spline.SecondDerivatives;
    int k = 0;
    // Linear search: k stops at the first interval with x ≤ X(k+1), capped at N−1, so x = X(N)
    // uses the last interval.
    while (k < N - 1 && x > X[k + 1])
        ++k;
    const long double h = static_cast<long double>(X[k + 1]) - X[k];
    const long double t = x - X[k];
    const long double y0 = Y[k];
    const long double y1 = Y[k + 1];
    return y0 + t * ((y1 - y0) / h - (2.0L * M[k] + M[k + 1]) * h / 6.0L) + t * t * M[k] / 2.0L +
           t * t * t * (M[k + 1] - M[k]) / (6.0L * h);
}

} // namespace zx
