#include "core/fixed_decimal.h"

#include "core/c_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <random>
#include <string>

namespace zx {
namespace {

std::string Printf(long double value, int decimals)
{
    return FormatInC("%.*Lf", decimals, value);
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


// The split itself, against printf's text: whole digits, the decimals as an
// integer and the sign, at the places where rounding is hardest.
TEST(SplitFixedDecimal, GivesPrintfsDigitsAtTheHardCases)
{
    const long double tie = 0.125L;  // an exact tie at two decimals
    const struct {
        long double value;
        int decimals;
    } cases[] = {
        {tie, 2},
        {std::nextafter(tie, 1.0L), 2},            // a binary step above the tie: up
        {std::nextafter(tie, 0.0L), 2},            // a binary step below: down
        {2.675L, 2},                               // the decimal tie is not exact in binary
        {59.99995L, 4},                            // carries into 60 or not as its binary value says
        {std::nextafter(59.99995L, 60.0L), 4},
        {std::nextafter(59.99995L, 0.0L), 4},
        {59.999999999999L, 9},                     // the minutes of a value just below a whole degree
        {0.99999999999999999L, 17},
        {-0.0L, 4},
        {-0.00004L, 4},                            // a negative value shown as zero keeps its sign
        {std::nextafter(std::ldexp(1.0L, 63), 0.0L), 0},  // the largest served value
        {std::ldexp(1.0L, -64), 19},                       // the smallest
        {std::ldexp(3.0L, -65), 19},
        {1e18L + 0.5L, 0},                         // a tie on the units
        {999999.99999999995L, 10},
    };
    for (const auto& c : cases) {
        FixedDecimal digits;
        ASSERT_TRUE(SplitFixedDecimal(digits, c.value, c.decimals)) << Printf(c.value, 25);
        const std::string expected = Printf(c.value, c.decimals);
        const bool negative = expected[0] == '-';
        const std::string magnitude = expected.substr(negative ? 1 : 0);
        const std::size_t point = magnitude.find('.');
        EXPECT_EQ(digits.negative, negative) << expected;
        EXPECT_EQ(std::to_string(digits.whole), magnitude.substr(0, point)) << expected;
        if (c.decimals > 0) {
            EXPECT_EQ(std::stoull(magnitude.substr(point + 1)), digits.fraction) << expected;
        }
        char buffer[kFixedDecimalMaxLength];
        char* const end = buffer + sizeof buffer;
        EXPECT_EQ(std::string(FixedDecimalBefore(end, digits, c.decimals), end), expected);
    }
}

// Values a few binary steps from a decimal tie (k + 1/2)·10^-d, the only
// places where a digit routine short of exact can go wrong.
TEST(WriteFixedDecimal, WritesThePrintfDigitsNextToDecimalTies)
{
    std::mt19937_64 random(7310);
    std::uniform_int_distribution<int> decimals(0, 12), steps(-3, 3), magnitude(1, 9);
    std::uniform_int_distribution<long long> digits(0, 999999999);
    for (int k = 0; k < 20000; ++k) {
        const int d = decimals(random);
        // Up to nine digits before the tie's half, so up to 21 significant digits in all.
        const long long units = digits(random) % static_cast<long long>(std::pow(10.0L, magnitude(random)));
        long double value = (static_cast<long double>(units) + 0.5L) / std::pow(10.0L, d);
        for (int s = steps(random); s != 0; s += s > 0 ? -1 : 1)
            value = std::nextafter(value, s > 0 ? 1e30L : -1e30L);
        if (k % 2 == 1)
            value = -value;
        EXPECT_EQ(Written(value, d), Printf(value, d)) << Printf(value, 25) << " decimals " << d;
    }
}

// The padded text, written forward into a buffer and appended to a string,
// is printf's "%*.*Lf": blanks before a shorter text, around the sixteen
// blanks that go in at once and around the string writer's own room.
TEST(PutFixedDecimal, PadsToTheWidthLikePrintf)
{
    const struct {
        long double value;
        int decimals, width;
    } cases[] = {
        {1234567.1234L, 3, 14}, {-0.0005L, 3, 8}, {5.0L, 0, 17}, {5.0L, 0, 18}, {-5.25L, 2, 22},
        {-5.25L, 2, 3},          // narrower than the text: nothing cut
        {49.123456789L, 7, 0}, {1.5L, 1, 64}, {1.5L, 1, 65}, {1.5L, 1, 66}, {-1.5L, 1, 90},
    };
    for (const auto& c : cases) {
        const std::string expected = FormatInC("%*.*Lf", c.width, c.decimals, c.value);
        char buffer[128];
        std::fill(std::begin(buffer), std::end(buffer), '#');
        const char* end = PutFixedDecimal(buffer, c.value, c.decimals, c.width);
        ASSERT_NE(end, nullptr) << expected;
        EXPECT_EQ(std::string(static_cast<const char*>(buffer), end), expected);
        std::string appended = "kept";
        ASSERT_TRUE(WriteFixedDecimal(appended, c.value, c.decimals, c.width));
        EXPECT_EQ(appended, "kept" + std::string(expected));
    }
    char untouched[64] = "kept";
    EXPECT_EQ(PutFixedDecimal(untouched, std::numeric_limits<long double>::infinity(), 3, 14), nullptr);
    EXPECT_STREQ(untouched, "kept");
}

// Every count of whole digits and of decimals, at both ends of each count.
TEST(PutFixedDecimal, WritesEveryDigitCountAtItsBounds)
{
    for (int decimals = 0; decimals <= 10; ++decimals) {
        for (int digits = 1; digits <= 10; ++digits) {
            const long double low = digits == 1 ? 0.0L : std::pow(10.0L, digits - 1);
            const long double high = std::pow(10.0L, digits) - 1.0L;
            // The lowest decimals (one unit of the last digit) and the highest (all nines).
            const long double unit = std::pow(10.0L, -decimals);
            for (const long double value : {low, low + unit, high, high + 1.0L - 2.0L * unit, -(high + unit)}) {
                char buffer[128];
                const char* end = PutFixedDecimal(buffer, value, decimals, 14);
                ASSERT_NE(end, nullptr);
                const std::string expected = FormatInC("%14.*Lf", decimals, value);
                EXPECT_EQ(std::string(static_cast<const char*>(buffer), end), expected) << digits << " " << decimals;
            }
        }
    }
}

} // namespace
} // namespace zx
