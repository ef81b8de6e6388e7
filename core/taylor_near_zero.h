#pragma once

// Elementary functions of extended reals near zero by their Taylor series.
// The long double library functions cost 50–90 ns a call on this program's
// processors; where a projection's formulas leave a small argument (a small
// eccentricity times a sine, a small angle, a small exponent), a few
// multiply-adds give the same value (the eccentric atanh has its own home in
// core/eccentric_atanh.h).  Each series runs only as far as its
// truncation stays below u = 2^-66 of the result (a quarter of the last place
// of a long double); beyond its bound each function hands the argument to the
// library as it is.
//
// Truncation (Abramowitz & Stegun 4.2.1, 4.3.65 and 4.3.66):
//   exp:   after x^(K−1)/(K−1)! at most |x|^K/K!·(1 + |x|) ≤ u·e^(−|x|) ≤ u·eˣ;
//   sin:   after x^(2K−1)/(2K−1)! at most |x|^(2K+1)/(2K + 1)! ≤ u·|sin x|;
//   cos:   after x^(2K−2)/(2K−2)! at most x^(2K)/(2K)! ≤ u·|cos x|.
// K comes from the smallest tier that holds the argument, so the common small
// arguments pay for few terms.  Rounding adds under 0.7 ulp (checked against
// 113-bit arithmetic over each range).

#include "core/trig.h"

#include <cmath>

namespace zx {

namespace taylor_detail {

struct Tier {
    long double bound;  // |x| up to this
    int terms;          // K
};

// At each bound the smallest K that meets u.
constexpr Tier kExpTiers[] = {{1.0L / 1024, 6}, {1.0L / 128, 8}, {1.0L / 16, 11}};
constexpr Tier kSinCosTiers[] = {{1.0L / 32, 5}, {1.0L / 8, 7}, {1.0L / 2, 9}};

// 0 beyond the last tier (and for NaN).
template <int N>
int TermsFor(const Tier (&tiers)[N], long double magnitude)
{
    for (const Tier& tier : tiers)
        if (magnitude <= tier.bound)
            return tier.terms;
    return 0;
}

// ±1/k!, k = 0, 1, …, with the signs of the sine and cosine series (+ + − − + + …).
constexpr long double kSignedInverseFactorials[] = {
    1.0L,           1.0L,           -1.0L / 2,           -1.0L / 6,          1.0L / 24,
    1.0L / 120,     -1.0L / 720,    -1.0L / 5040,        1.0L / 40320,       1.0L / 362880,
    -1.0L / 3628800, -1.0L / 39916800, 1.0L / 479001600, 1.0L / 6227020800, -1.0L / 87178291200,
    -1.0L / 1307674368000, 1.0L / 20922789888000, 1.0L / 355687428096000};
// 1/k!, k = 0, 1, …
constexpr long double kInverseFactorials[] = {1.0L,          1.0L,           1.0L / 2,        1.0L / 6,
                                              1.0L / 24,     1.0L / 120,     1.0L / 720,      1.0L / 5040,
                                              1.0L / 40320,  1.0L / 362880,  1.0L / 3628800};

} // namespace taylor_detail

// eˣ = 1 + x + x²/2! + …  for |x| ≤ 1/16.
inline long double ExpNearZero(long double x)
{
    using namespace taylor_detail;
    const int terms = TermsFor(kExpTiers, std::fabs(x));
    if (terms == 0)
        return std::exp(x);
    long double sum = kInverseFactorials[terms - 1];
    for (int k = terms - 2; k >= 1; --k)
        sum = sum * x + kInverseFactorials[k];
    return 1.0L + x * sum;
}

// sin x = x − x³/3! + …,  cos x = 1 − x²/2! + …  for |x| ≤ 1/2.
inline void SinCosNearZero(long double x, long double& sine, long double& cosine)
{
    using namespace taylor_detail;
    const int terms = TermsFor(kSinCosTiers, std::fabs(x));
    if (terms == 0) {
        SinCos(x, sine, cosine);
        return;
    }
    // sin x = x + x·x²·(−1/3! + x²·(1/5! − …)),  cos x = 1 + x²·(−1/2! + x²·(1/4! − …)).
    const long double x2 = x * x;
    long double s = kSignedInverseFactorials[2 * terms - 1];
    long double c = kSignedInverseFactorials[2 * terms - 2];
    for (int k = terms - 2; k >= 1; --k) {
        s = s * x2 + kSignedInverseFactorials[2 * k + 1];
        c = c * x2 + kSignedInverseFactorials[2 * k];
    }
    sine = x + x * x2 * s;
    cosine = 1.0L + x2 * c;
}

// sin x and cos x of an x within 1/2 of a point x0 whose sine and cosine are
// known: the angle sum with the near-zero series of x − x0, cheaper than the
// library's sine of an extended real (beyond 1/2, SinCos).
inline void SinCosNear(long double x, long double x0, long double sinX0, long double cosX0, long double& sine,
                       long double& cosine)
{
    const long double d = x - x0;
    if (!(std::fabs(d) <= 0.5L)) {
        SinCos(x, sine, cosine);
        return;
    }
    long double sinD, cosD;
    SinCosNearZero(d, sinD, cosD);
    sine = sinX0 * cosD + cosX0 * sinD;
    cosine = cosX0 * cosD - sinX0 * sinD;
}

} // namespace zx
