#include "core/ellipsoid.h"
#include "core/trig.h"

#include "tests/support/ulps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using zx::test::Ulps;

void ExpectClose(long double x)
{
    long double s, c;
    zx::SinCos(x, s, c);
    // The library is within an ulp of the truth; the reduction adds at most
    // one more, and near a zero of the function the comparison scales by the
    // value there, so allow a few.
    EXPECT_LE(Ulps(zx::Sin(x), std::sin(x)), 3.0L) << static_cast<double>(x);
    EXPECT_LE(Ulps(zx::Cos(x), std::cos(x)), 3.0L) << static_cast<double>(x);
    EXPECT_EQ(s, zx::Sin(x));
    EXPECT_EQ(c, zx::Cos(x));
}

TEST(Trig, AgreesWithTheLibraryOverTheAnglesOfTheChains)
{
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> angle(-20.0, 20.0);
    for (int i = 0; i < 20000; ++i)
        ExpectClose(static_cast<long double>(angle(random)) + angle(random) * 1e-17L);
}

TEST(Trig, SeriesWithinTwoUlpsOfTheLibraryUpToAQuarterTurn)
{
    // Where no reduction adds its own error the series alone is compared,
    // densely, against the library's long double sine and cosine.
    for (int i = -50000; i <= 50000; ++i) {
        const long double x = zx::kPi / 4 * i / 50000;
        long double s, c;
        zx::SinCos(x, s, c);
        EXPECT_LE(Ulps(s, std::sin(x)), 2.0L) << static_cast<double>(x);
        EXPECT_LE(Ulps(c, std::cos(x)), 2.0L) << static_cast<double>(x);
    }
}

TEST(Trig, QuadrantBoundariesAndZeros)
{
    const long double halfPi = zx::kPi / 2;
    for (int k = -8; k <= 8; ++k) {
        const long double at = k * halfPi;
        for (long double x : {at, std::nextafter(at, 100.0L), std::nextafter(at, -100.0L), at + halfPi / 2,
                              at - halfPi / 2})
            ExpectClose(x);
    }
    // The nearest extended value to π: its sine is the small difference, not zero.
    const long double pi = 2 * halfPi;
    EXPECT_LE(Ulps(zx::Sin(pi), std::sin(pi)), 3.0L);
    EXPECT_TRUE(std::signbit(zx::Sin(-0.0L)));
    EXPECT_EQ(zx::Cos(0.0L), 1.0L);
}

TEST(Trig, LargeAndNonFiniteArgumentsGoToTheLibrary)
{
    for (long double x : {0x1p20L, -0x1p21L, 1e30L})
        EXPECT_EQ(zx::Sin(x), std::sin(x));
    EXPECT_TRUE(std::isnan(zx::Sin(std::numeric_limits<long double>::infinity())));
    EXPECT_TRUE(std::isnan(zx::Cos(std::numeric_limits<long double>::quiet_NaN())));
}

} // namespace
