#include "core/trig.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace zx {
namespace {

// π/2 = kHalfPi1 + kHalfPi2 + kHalfPi3: the first two parts carry 32
// significant bits, so their products with a quadrant number below 2^20 are
// exact; the sum leaves out about 2e-41.
constexpr long double kHalfPi1 = 0x1.921fb544p+0L;
constexpr long double kHalfPi2 = 0x1.0b4611a6p-34L;
constexpr long double kHalfPi3 = 0x1.3198a2e03707344ap-69L;
constexpr long double kTwoOverPi = 0x1.45f306dc9c882a54p-1L;
constexpr long double kQuarterPi = 0x1.921fb54442d18469p-1L;
constexpr long double kReducible = 0x1p20L;
constexpr long double kShifter = 0x1.8p63L;
static_assert(sizeof(long double) >= 10, "the shifter needs the 64-bit mantissa of the x87 format");

// The reduced argument r in about [-π/4, π/4] and the quadrant of x = r + q·π/2.
bool Reduce(long double x, long double& r, int& quadrant)
{
    if (!(std::fabs(x) < kReducible))
        return false;
    // The nearest whole number to x·2/π by the shifter 1.5·2^63, whose unit
    // in the last place is 1: the library's rounding functions and a cast to
    // an integer both switch the x87 rounding mode, which costs as much as
    // the sine.  The low bits of the shifted mantissa are the quadrant.
    const long double shifted = x * kTwoOverPi + kShifter;
    const long double n = shifted - kShifter;
    std::uint64_t mantissa;
    std::memcpy(&mantissa, &shifted, sizeof mantissa);
    r = ((x - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3;
    quadrant = static_cast<int>(mantissa & 3u);
    return true;
}

// sin r and cos r for |r| ≤ π/4 (a hair beyond, as the reduction leaves
// it) by their Taylor series through r¹⁹ and r¹⁸: the first terms left out
// are below (π/4)²⁰/21! < 2e-22 of the sine and (π/4)²⁰/20! < 4e-21 of the
// cosine.  Estrin's scheme keeps the chain of dependent operations short;
// the library's kernels take three times as long for the same accuracy.
// The cosine adds 1 − r²/2 with the rounding of that sum carried separately
// (as fdlibm's kernel does), so it stays within an ulp where r²/2 is large.
long double SineKernel(long double r)
{
    const long double w = r * r, w2 = w * w, w4 = w2 * w2;
    if (w < 0x1p-64L)  // r³/6 is below the last place of r; r keeps its sign, also at −0
        return r;
    const long double tail = ((-1.0L / 6 + w * (1.0L / 120)) + w2 * (-1.0L / 5040 + w * (1.0L / 362880))) +
                             w4 * (((-1.0L / 39916800 + w * (1.0L / 6227020800)) +
                                    w2 * (-1.0L / 1307674368000 + w * (1.0L / 355687428096000))) +
                                   w4 * (-1.0L / 121645100408832000));
    return r + r * w * tail;
}

long double CosineKernel(long double r)
{
    const long double w = r * r, w2 = w * w, w4 = w2 * w2;
    const long double tail = ((1.0L / 24 + w * (-1.0L / 720)) + w2 * (1.0L / 40320 + w * (-1.0L / 3628800))) +
                             w4 * ((1.0L / 479001600 + w * (-1.0L / 87178291200)) +
                                   w2 * (1.0L / 20922789888000 + w * (-1.0L / 6402373705728000)));
    const long double half = 0.5L * w, lead = 1.0L - half;
    return lead + (((1.0L - lead) - half) + w2 * tail);
}

// sin(r + q·π/2).
long double SineInQuadrant(long double r, int q)
{
    switch (q & 3) {
    case 0: return SineKernel(r);
    case 1: return CosineKernel(r);
    case 2: return -SineKernel(r);
    default: return -CosineKernel(r);
    }
}

} // namespace

long double Sin(long double x)
{
    long double r = x;
    int q = 0;
    if (std::fabs(x) > kQuarterPi && !Reduce(x, r, q))
        return std::sin(x);
    return SineInQuadrant(r, q);
}

long double Cos(long double x)
{
    long double r = x;
    int q = 0;
    if (std::fabs(x) > kQuarterPi && !Reduce(x, r, q))
        return std::cos(x);
    return SineInQuadrant(r, q + 1);  // cos x = sin(x + π/2)
}

void SinCos(long double x, long double& sine, long double& cosine)
{
    long double r = x;
    int q = 0;
    if (std::fabs(x) > kQuarterPi && !Reduce(x, r, q)) {
        sincosl(x, &sine, &cosine);
        return;
    }
    const long double s = SineKernel(r), c = CosineKernel(r);
    switch (q) {
    case 0: sine = s; cosine = c; return;
    case 1: sine = c; cosine = -s; return;
    case 2: sine = -s; cosine = -c; return;
    default: sine = -c; cosine = s; return;
    }
}

} // namespace zx
