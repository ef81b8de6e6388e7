#include "core/fixed_decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace zx {
namespace {

std::string Printf(long double value, int decimals)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, value);
    return buffer;
}

std::string Written(long double value, int decimals)
{
    std::string text = "prefix:";
    EXPECT_TRUE(WriteFixedDecimal(text, value, decimals)) << Printf(value, decimals);
    return text.substr(7);
}

TEST(WriteFixedDecimal, ExactTiesGoToTheEvenDigitAndCarry)
{
    const struct {
        long double value;
        int decimals;
        const char* text;
    } cases[] = {
        {2.5L, 0, "2"},
        {3.5L, 0, "4"},
        {-2.5L, 0, "-2"},
        {0.5L, 0, "0"},
        {0.125L, 2, "0.12"},
        {0.375L, 2, "0.38"},
        {-0.625L, 2, "-0.62"},
        {99.5L, 0, "100"},
        {0.96875L, 1, "1.0"},            // 31/32: the decimals carry into the units
        {9.99951171875L, 3, "10.000"},   // just above the tie 9.9995
        {-0.0L, 3, "-0.000"},            // printf keeps the sign of a negative zero
        {-0.0001L, 3, "-0.000"},         // and of a negative value that rounds to zero
        {0.0L, 0, "0"},
        {1.0L / 3, 19, "0.3333333333333333333"},
        {9223372036854774784.0L, 2, "9223372036854774784.00"},  // the largest served magnitude class
        {std::ldexp(1.0L, -64), 19, "0.0000000000000000001"},    // the smallest served value
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Written(c.value, c.decimals), c.text) << c.text;
        EXPECT_EQ(Printf(c.value, c.decimals), c.text) << "the table itself";
    }
}

TEST(WriteFixedDecimal, RefusesWhatItDoesNotServeAndAppendsNothing)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    const struct {
        long double value;
        int decimals;
    } cases[] = {
        {std::numeric_limits<long double>::quiet_NaN(), 3}, {inf, 3}, {-inf, 0},
        {std::ldexp(1.0L, 63), 0}, {-1e25L, 2}, {std::ldexp(1.0L, -65), 3}, {1e-30L, 19},
        {1.5L, 20}, {1.5L, -1},
    };
    for (const auto& c : cases) {
        std::string text = "kept";
        EXPECT_FALSE(WriteFixedDecimal(text, c.value, c.decimals)) << Printf(c.value, 3) << " " << c.decimals;
        EXPECT_EQ(text, "kept");
    }
}

// printf is the reference: exactly rounded, half to even in the default mode.
TEST(WriteFixedDecimal, WritesThePrintfDigitsAcrossMagnitudesAndTies)
{
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<long double> mantissa(0.5L, 1.0L);
    std::uniform_int_distribution<int> exponent(-60, 62), decimals(0, 19), tieBits(1, 60);
    std::uniform_int_distribution<long long> odd(0, (1LL << 40) - 1);
    for (int k = 0; k < 20000; ++k) {
        const int d = decimals(random);
        long double value = std::ldexp(mantissa(random), exponent(random));
        if (k % 2 == 1) {
            // A dyadic value with few bits: many of them are exact ties at d decimals.
            value = std::ldexp(static_cast<long double>(2 * odd(random) + 1), -tieBits(random));
        }
        if (k % 3 == 0)
            value = -value;
        EXPECT_EQ(Written(value, d), Printf(value, d)) << Printf(value, 25) << " decimals " << d;
    }
}

} // namespace
} // namespace zx
