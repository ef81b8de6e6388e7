/*
 * Checks the rounding helpers against the standard library on one shared list of hard values.
 * TruncTowardZero and RoundDown must equal std::trunc and std::floor, including the sign of a zero
 * result and NaN passing through. The integer forms TruncToInt and RoundToInt are compared with
 * casts and std::nearbyint where the value fits a long long. RoundHalfEven is also checked on
 * written-out halves.
 */
#include "core/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace zx {
namespace {

// Halves (where the nearest integer is the wrong way), values a hair off whole
// numbers, zeros of both signs, huge values and the non-finite ones.
std::vector<long double> TrickyValues()
{
    std::vector<long double> values = {0.0L,  -0.0L, 0.3L,  -0.3L,  0.5L,   -0.5L,  0.7L,    -0.7L,   1.5L,
                                       -1.5L, 2.5L,  -2.5L, 3.5L,   -3.5L,  2.0L,   -3.0L,   1e-30L,  -1e-30L,
                                       1e30L, -1e30L, 9223372036854775807.5L, 4503599627370495.5L};
    // Each whole number gets its neighbour away from zero (toward 2 × whole, so -7 moves toward
    // -14) and its neighbour toward zero.
    for (long double whole : {1.0L, 59.0L, 1000000.0L, -7.0L}) {
        values.push_back(std::nextafter(whole, 2 * whole));
        values.push_back(std::nextafter(whole, 0.0L));
    }
    // Quarter steps from -10 to 10 are exact in binary and include every half in that range.
    for (int k = -40; k <= 40; ++k)
        values.push_back(k * 0.25L);
    values.push_back(std::numeric_limits<long double>::infinity());
    values.push_back(-std::numeric_limits<long double>::infinity());
    return values;
}

TEST(TruncTowardZero, IsStdTruncToTheSignOfZero)
{
    for (long double x : TrickyValues()) {
        const long double expected = std::trunc(x);
        const long double got = TruncTowardZero(x);
        EXPECT_EQ(got, expected) << static_cast<double>(x);
        // EXPECT_EQ treats -0 and +0 as equal, so the sign bit is checked on its own: trunc(-0.3)
        // must be -0.
        EXPECT_EQ(std::signbit(got), std::signbit(expected)) << static_cast<double>(x);
    }
    EXPECT_TRUE(std::isnan(TruncTowardZero(std::numeric_limits<long double>::quiet_NaN())));
    for (long double x : TrickyValues()) {
        // Values are kept well below the long long limit so the cast is defined; huge values and
        // infinities are left out.
        if (std::fabs(x) < 1e18L) {
            EXPECT_EQ(TruncToInt(x), static_cast<long long>(x)) << static_cast<double>(x);
        }
    }
}

TEST(RoundDown, IsStdFloorToTheSignOfZero)
{
    for (long double x : TrickyValues()) {
        const long double expected = std::floor(x);
        const long double got = RoundDown(x);
        EXPECT_EQ(got, expected) << static_cast<double>(x);
        EXPECT_EQ(std::signbit(got), std::signbit(expected)) << static_cast<double>(x);
    }
    EXPECT_TRUE(std::isnan(RoundDown(std::numeric_limits<long double>::quiet_NaN())));
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    const struct {
        long double x, rounded;
    } cases[] = {{0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-2.5L, -2}, {-3.5L, -4}, {2.4999999L, 2}, {-0.7L, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.x), c.rounded) << static_cast<double>(c.x);
        EXPECT_EQ(RoundToInt(c.x), static_cast<long long>(c.rounded)) << static_cast<double>(c.x);
    }
    for (long double x : TrickyValues()) {
        if (std::fabs(x) < 1e18L) {
            // std::nearbyint uses the current rounding mode, by default round to nearest with ties
            // to even, which matches RoundHalfEven.
            EXPECT_EQ(RoundToInt(x), static_cast<long long>(std::nearbyint(x))) << static_cast<double>(x);
        }
    }
}

} // namespace
} // namespace zx
