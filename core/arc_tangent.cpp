#include "core/arc_tangent.h"

#include "core/ellipsoid.h"

#include <cmath>
#include <limits>
#include <cstdint>
#include <cstring>

namespace zx {
namespace {

// atan(k/8), k = 0..8, rounded from 300-bit values, and what π differs from
// its nearest long double kPi by.
constexpr long double kAtanOfEighths[] = {
    0.0L,
    0x1.fd5ba9aac2f6dc66p-4L,
    0x1.f5b75f92c80dd62ap-3L,
    0x1.6f61941e4def08e8p-2L,
    0x1.dac670561bb4f68ap-2L,
    0x1.1e00babdefeb3f36p-1L,
    0x1.4978fa3269ee1248p-1L,
    0x1.700a7c5784633ce8p-1L,
    0x1.921fb54442d1846ap-1L,
};
constexpr long double kPiRest = -0x1.d9cceba3f91f1976p-65L;
constexpr long double kHalfPi = kPi / 2, kHalfPiRest = kPiRest / 2;
static_assert(kPi == 0x1.921fb54442d1846ap+1L, "kPi is the nearest long double to π");
constexpr long double kShifter = 0x1.8p63L;
static_assert(std::numeric_limits<long double>::digits == 64, "the shifter needs the 64-bit mantissa of the x87 format");

// atan t for 0 ≤ t ≤ 1: atan t = atan c + atan u with c = k/8 the nearest
// eighth and u = (t − c)/(1 + t·c), |u| ≤ 1/16 (t − c is exact).  The series
// of atan u through u¹⁵ leaves out less than (1/16)¹⁶/17 < 4e-21 of it.
long double AtanOfUnit(long double t)
{
    // The nearest whole number to 8t by the shifter 1.5·2^63, whose unit in
    // the last place is 1: a cast to an integer switches the x87 rounding mode,
    // which costs as much as the series.
    const long double shifted = t * 8.0L + kShifter;
    std::uint64_t mantissa;
    std::memcpy(&mantissa, &shifted, sizeof mantissa);
    const unsigned k = static_cast<unsigned>(mantissa & 15u);
    const long double c = (shifted - kShifter) * 0.125L;
    const long double u = (t - c) / (1.0L + t * c);
    const long double w = u * u, w2 = w * w, w4 = w2 * w2;
    const long double tail = ((-1.0L / 3 + w * (1.0L / 5)) + w2 * (-1.0L / 7 + w * (1.0L / 9))) +
                             w4 * ((-1.0L / 11 + w * (1.0L / 13)) + w2 * (-1.0L / 15));
    return kAtanOfEighths[k] + (u + u * w * tail);
}

// atan(a/b) for 0 < a, b finite, in [0, π/2].
long double AtanOfQuotient(long double a, long double b)
{
    if (a <= b)
        return AtanOfUnit(a / b);
    return (kHalfPi - AtanOfUnit(b / a)) + kHalfPiRest;
}

} // namespace

long double Atan(long double x)
{
    const long double a = std::fabs(x);
    if (!std::isfinite(x))
        return std::atan(x);
    const long double r = a <= 1.0L ? AtanOfUnit(a) : (kHalfPi - AtanOfUnit(1.0L / a)) + kHalfPiRest;
    return std::copysign(r, x);
}

long double Atan2(long double y, long double x)
{
    if (!std::isfinite(x) || !std::isfinite(y) || x == 0.0L || y == 0.0L)
        return std::atan2(y, x);
    long double r = AtanOfQuotient(std::fabs(y), std::fabs(x));
    if (x < 0.0L)
        r = (kPi - r) + kPiRest;
    return std::copysign(r, y);
}

} // namespace zx
