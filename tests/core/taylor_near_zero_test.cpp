// The near-zero series against the library over each series' whole range
// (every tier, both signs, the tier edges) and the hand-over beyond it.

#include "core/taylor_near_zero.h"
#include "core/trig.h"

#include "tests/support/ulps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using zx::test::Ulps;

// 4001 evenly spaced arguments over [−bound, bound], plus each tier edge and
// its neighbours on both sides.
std::vector<long double> Arguments(long double bound, std::initializer_list<long double> edges)
{
    std::vector<long double> xs;
    for (int i = -2000; i <= 2000; ++i)
        xs.push_back(bound * i / 2000);
    for (long double edge : edges)
        for (long double x : {edge, std::nextafter(edge, 0.0L), std::nextafter(edge, 1.0L)}) {
            xs.push_back(x);
            xs.push_back(-x);
        }
    xs.push_back(std::numeric_limits<long double>::denorm_min());
    return xs;
}

const long double kInf = std::numeric_limits<long double>::infinity();
const long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// Each series is within 0.7 ulp of the true value (checked against 113-bit
// arithmetic when the tiers were chosen), the library's within 0.6.
TEST(TaylorNearZero, ExpAgreesWithTheLibraryOverItsRange)
{
    for (long double x : Arguments(0.0625L, {1.0L / 1024, 1.0L / 128, 0.0625L}))
        EXPECT_LE(Ulps(zx::ExpNearZero(x), std::exp(x)), 1.5L) << static_cast<double>(x);
}

TEST(TaylorNearZero, SinCosAgreeWithTheLibraryOverTheirRange)
{
    for (long double x : Arguments(0.5L, {1.0L / 32, 0.125L, 0.5L})) {
        long double s, c;
        zx::SinCosNearZero(x, s, c);
        EXPECT_LE(Ulps(s, std::sin(x)), 1.5L) << static_cast<double>(x);
        EXPECT_LE(Ulps(c, std::cos(x)), 1.5L) << static_cast<double>(x);
    }
}

// About a point with its sine and cosine: within an ulp and a half of 1 of
// the library's values over half a radian (an absolute bound: near a zero of
// the sine or cosine the angle sum does not keep a relative one), the
// library beyond.
TEST(TaylorNearZero, SinCosNearAPointAgreeWithTheLibrary)
{
    for (const long double x0 : {0.27L, 0.8683L, -2.5L}) {
        long double s0, c0;
        zx::SinCos(x0, s0, c0);
        for (long double d : Arguments(0.5L, {0.5L})) {
            long double s, c;
            zx::SinCosNear(x0 + d, x0, s0, c0, s, c);
            const long double unit = std::nextafter(1.0L, 2.0L) - 1.0L;
            EXPECT_LE(std::fabs(s - std::sin(x0 + d)), 1.5L * unit) << static_cast<double>(x0 + d);
            EXPECT_LE(std::fabs(c - std::cos(x0 + d)), 1.5L * unit) << static_cast<double>(x0 + d);
        }
        for (long double x : {x0 + 0.51L, x0 - 3.0L, kInf, kNaN}) {
            long double s, c, ls, lc;
            zx::SinCosNear(x, x0, s0, c0, s, c);
            zx::SinCos(x, ls, lc);
            EXPECT_TRUE(s == ls || (std::isnan(s) && std::isnan(ls))) << static_cast<double>(x);
            EXPECT_TRUE(c == lc || (std::isnan(c) && std::isnan(lc))) << static_cast<double>(x);
        }
    }
}

// Beyond the series (and for infinities and NaN) each function is the library's.
TEST(TaylorNearZero, BeyondTheSeriesTheLibraryAnswers)
{
    for (long double x : {std::nextafter(0.0625L, 1.0L), -0.1L, 1.0L, -20.0L, 12000.0L, kInf, -kInf, kNaN}) {
        const long double got = zx::ExpNearZero(x), want = std::exp(x);
        EXPECT_TRUE(got == want || (std::isnan(got) && std::isnan(want))) << static_cast<double>(x);
    }
    for (long double x : {std::nextafter(0.5L, 1.0L), -0.75L, 3.0L, -100.0L, kInf, kNaN}) {
        long double s, c, ls, lc;
        zx::SinCosNearZero(x, s, c);
        zx::SinCos(x, ls, lc);
        EXPECT_TRUE(s == ls || (std::isnan(s) && std::isnan(ls))) << static_cast<double>(x);
        EXPECT_TRUE(c == lc || (std::isnan(c) && std::isnan(lc))) << static_cast<double>(x);
    }
}

} // namespace
