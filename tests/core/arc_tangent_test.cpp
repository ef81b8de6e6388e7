#include "core/arc_tangent.h"

#include "core/ellipsoid.h"

#include "tests/support/ulps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using zx::test::Ulps;

// Arguments of every magnitude, 1e-10 to 1e10, both signs, and densely over
// [−2, 2] where the table's eighths meet.  The table and the series are
// within 2.5 ulps of the exact value, the library within 0.7.
TEST(ArcTangent, AgreesWithTheLibraryOverEveryMagnitude)
{
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> exponent(-10.0, 10.0), mantissa(-1.0, 1.0);
    for (int i = 0; i < 40000; ++i) {
        const long double x = mantissa(random) * std::pow(10.0L, static_cast<long double>(exponent(random)));
        const long double y = mantissa(random) * std::pow(10.0L, static_cast<long double>(exponent(random)));
        EXPECT_LE(Ulps(zx::Atan(x), std::atan(x)), 3.5L) << static_cast<double>(x);
        EXPECT_LE(Ulps(zx::Atan2(y, x), std::atan2(y, x)), 3.5L) << static_cast<double>(y) << " " << static_cast<double>(x);
    }
    for (int i = -20000; i <= 20000; ++i) {
        const long double x = i / 10000.0L;
        EXPECT_LE(Ulps(zx::Atan(x), std::atan(x)), 3.5L) << static_cast<double>(x);
    }
}

TEST(ArcTangent, QuadrantsZerosAndLimitsAsTheLibrary)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    // Every quadrant and the axes, signed zeros included: the same angle as
    // std::atan2 to a few ulps, the same sign always.
    for (long double y : {-2.0L, -0.0L, 0.0L, 1e-300L, 3.0L, -inf, inf})
        for (long double x : {-5.0L, -0.0L, 0.0L, 0.25L, 7.0L, -inf, inf}) {
            const long double own = zx::Atan2(y, x), library = std::atan2(y, x);
            EXPECT_LE(Ulps(own, library), 3.5L) << static_cast<double>(y) << " " << static_cast<double>(x);
            EXPECT_EQ(std::signbit(own), std::signbit(library)) << static_cast<double>(y) << " " << static_cast<double>(x);
        }
    EXPECT_TRUE(std::signbit(zx::Atan(-0.0L)));
    EXPECT_EQ(zx::Atan(0.0L), 0.0L);
    EXPECT_EQ(zx::Atan(1.0L), zx::kPi / 4);
    EXPECT_LE(Ulps(zx::Atan(1e30L), zx::kPi / 2), 1.0L);
    EXPECT_EQ(zx::Atan(-inf), std::atan(-inf));
    EXPECT_TRUE(std::isnan(zx::Atan(nan)) && std::isnan(zx::Atan2(nan, 1.0L)));
}

} // namespace
