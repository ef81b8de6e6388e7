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

// sin(r + q·π/2).
long double SineInQuadrant(long double r, int q)
{
    switch (q & 3) {
    case 0: return std::sin(r);
    case 1: return std::cos(r);
    case 2: return -std::sin(r);
    default: return -std::cos(r);
    }
}

} // namespace

long double Sin(long double x)
{
    long double r;
    int q;
    if (std::fabs(x) <= kQuarterPi || !Reduce(x, r, q))
        return std::sin(x);
    return SineInQuadrant(r, q);
}

long double Cos(long double x)
{
    long double r;
    int q;
    if (std::fabs(x) <= kQuarterPi || !Reduce(x, r, q))
        return std::cos(x);
    return SineInQuadrant(r, q + 1);  // cos x = sin(x + π/2)
}

void SinCos(long double x, long double& sine, long double& cosine)
{
    long double r;
    int q;
    if (std::fabs(x) <= kQuarterPi || !Reduce(x, r, q)) {
        sincosl(x, &sine, &cosine);
        return;
    }
    long double s, c;
    sincosl(r, &s, &c);
    switch (q) {
    case 0: sine = s; cosine = c; return;
    case 1: sine = c; cosine = -s; return;
    case 2: sine = -s; cosine = -c; return;
    default: sine = -c; cosine = s; return;
    }
}

} // namespace zx
