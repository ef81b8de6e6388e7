/*
 * Tests the number-text helpers. ParseNumberText is a lenient reader for typed input: it drops
 * what is not part of a number and reports a position code. TextToReal is a strict reader that
 * accepts only a whole number and must give strtold's value. FormatFixed and AppendFixed write
 * fixed-point text rounded half to even and right-aligned. SignOf returns -1, 0 or 1. Expected
 * values are worked by hand, or come from strtold and from printf-style formatting through
 * FormatInC.
 */
#include "core/number_text.h"

#include "core/c_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace zx {
namespace {

TEST(ParseNumberText, ReadsTypedNumbers)
{
    struct Case {
        std::string text;
        long double value;
    };
    // The lenient reader drops spaces, units, degree signs and labels, reads a comma as the
    // decimal point, and returns 0 for a bare ".". Code 0 means success.
    const Case cases[] = {
        {"1 234,5", 1234.5L},
        {"12.5 m", 12.5L},
        {"-0,25", -0.25L},
        {"+7", 7.0L},
        {".5", 0.5L},
        {"5.", 5.0L},
        {".", 0.0L},
        {"49°", 49.0L},
        {"Y = 745 000.12", 745000.12L},
        {"0.1", 0.1L},  // correctly rounded in extended precision
        {"5000000.123456789", 5000000.123456789L},
        {"1e5", 15.0L},  // letters go, the exponent sign with them
    };
    for (const Case& c : cases) {
        long double value = -1.0L;
        int code = -1;
        ParseNumberText(c.text, value, code);
        EXPECT_EQ(code, 0) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(ParseNumberText, ReportsThePositionOfTheFirstMisfit)
{
    struct Case {
        std::string text;
        // The code is the 1-based position of the first misfit in the cleaned text, and the value
        // is set to 0. "12,3,4" fails at its second separator, position 5. "5 - 3" cleans to "5-3"
        // and fails at the inner minus, position 2, so only a leading sign is accepted.
        int code;  // position in the cleaned text
    };
    const Case cases[] = {
        {"", 1}, {"   ", 1}, {"abc", 1}, {"-", 2}, {"+", 2}, {"12,3,4", 5},
        {"1.2.3", 4}, {"--5", 2}, {"1-2", 2}, {"5 - 3", 2}, {"+-", 2},
    };
    for (const Case& c : cases) {
        long double value = -1.0L;
        int code = 0;
        ParseNumberText(c.text, value, code);
        EXPECT_EQ(code, c.code) << c.text;
        EXPECT_EQ(value, 0.0L) << c.text;
    }
    // Beyond the range of an extended real: refused, not infinity.
    long double value = -1.0L;
    int code = 0;
    // Five thousand nines overflow the range, and the read fails with a nonzero code instead of
    // giving infinity.
    ParseNumberText(std::string(5000, '9'), value, code);
    EXPECT_NE(code, 0);
    EXPECT_EQ(value, 0.0L);
}

TEST(TextToReal, AcceptsOnlyAWholeNumber)
{
    struct Case {
        std::string text;
        bool ok;
        long double value;
    };
    // The strict reader accepts surrounding spaces, a sign, a leading or trailing point and an
    // exponent. It refuses a comma, trailing or inner junk, a bare sign or point, nan, inf and
    // overflow, and it zeroes the value on failure.
    const Case cases[] = {
        {" 12.5 ", true, 12.5L}, {"-07", true, -7.0L}, {"+.5", true, 0.5L},  {"1e3", true, 1000.0L},
        {"2.5E-1", true, 0.25L}, {"12,5", false, 0},   {"", false, 0},       {" ", false, 0},
        {"-", false, 0},         {".", false, 0},       {"1.2.3", false, 0}, {"4x", false, 0},
        {"1 2", false, 0},       {"1e", false, 0},      {"nan", false, 0},   {"inf", false, 0},
        {"1e99999", false, 0},
    };
    for (const Case& c : cases) {
        long double value = -1.0L;
        EXPECT_EQ(TextToReal(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

// The value read is strtold's, correctly rounded, whether it has few digits
// (read by one exact operation) or many, a long exponent or a zero.
TEST(TextToReal, ReadsTheCorrectlyRoundedValueOfShortAndLongDecimals)
{
    // The fixed seed makes the run repeatable. Each of the 20000 texts has 1 to 24 digits, the
    // point may fall anywhere or nowhere, and every third text gets an exponent from -40 to 40.
    std::mt19937_64 random(4242);
    std::uniform_int_distribution<int> length(1, 24), exponent(-40, 40), digit(0, 9), shape(0, 3);
    for (int k = 0; k < 20000; ++k) {
        std::string text = k % 2 ? "-" : "";
        const int n = length(random);
        const int point = std::uniform_int_distribution<int>(0, n)(random);
        for (int i = 0; i < n; ++i) {
            if (i == point)
                text += '.';
            // Leading and trailing zeros now and then, and runs of nines.
            const int s = shape(random);
            text += static_cast<char>('0' + (s == 0 ? 0 : s == 1 ? 9 : digit(random)));
        }
        if (k % 3 == 0)
            text += "e" + std::to_string(exponent(random));
        // A text ending in '.' or made only of "-" gets a 5 appended, so every text is a number
        // strtold reads completely.
        if (text.back() == '.' || text == "-" || text.empty())
            text += '5';
        long double value = 0.0L;
        ASSERT_TRUE(TextToReal(text, value)) << text;
        const long double expected = std::strtold(text.c_str(), nullptr);
        EXPECT_EQ(value, expected) << text;
        // Checking signbit catches a text like "-000", which must come back as negative zero.
        EXPECT_EQ(std::signbit(value), std::signbit(expected)) << text;
    }
    for (const char* text : {"0.1", "49.123456789", "1234567890123456789", "12345678901234567890", "1e27",
                             "1e28", "123e-27", "123e-28", "-0.0", "0e5000", "3.000000000000000000001"}) {
        long double value = 0.0L;
        ASSERT_TRUE(TextToReal(text, value)) << text;
        EXPECT_EQ(value, std::strtold(text, nullptr)) << text;
    }
}

TEST(FormatFixed, RoundsHalfToEvenAndAlignsRight)
{
    struct Case {
        long double value;
        int width;
        int decimals;
        std::string text;
    };
    // Half to even: 2.5 → 2, 3.5 → 4, 0.125 → 0.12, 0.375 → 0.38. The width pads on the left and
    // never truncates, since 120 stays whole in width 2. A negative zero is written without its
    // minus sign, and -1 decimals acts as 0.
    const Case cases[] = {
        {2.5L, 0, 0, "2"},         {3.5L, 0, 0, "4"},       {0.125L, 0, 2, "0.12"},  {0.375L, 0, 2, "0.38"},
        {5.0L, 2, 0, " 5"},        {49.0L, 2, 0, "49"},     {120.0L, 2, 0, "120"},   {-3.25L, 8, 3, "  -3.250"},
        {-0.0L, 2, 0, " 0"},       {745123.4567L, 12, 3, "  745123.457"},            {1e6L, 0, -1, "1000000"},
        {-2.5L, 70, 1, std::string(66, ' ') + "-2.5"}, {0.5L, 30, 2, std::string(26, ' ') + "0.50"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text) << static_cast<double>(c.value);
}

// Values beyond the integer fast path and more than 19 decimals still come
// out exactly rounded, as printf writes them.
TEST(FormatFixed, ExactBeyondTheCommonRange)
{
    const struct {
        long double value;
        int decimals;
    } cases[] = {
        {1e25L, 2}, {-9223372036854775808.0L, 1}, {1e-25L, 30}, {0.1L, 25}, {2.5e-20L, 20}, {-1e-30L, 3},
    };
    for (const auto& c : cases) {
        // A zero value is passed as positive zero, so printf is not asked to write a minus sign on
        // it.
        const std::string expected = FormatInC("%.*Lf", c.decimals, c.value == 0.0L ? 0.0L : c.value);
        EXPECT_EQ(FormatFixed(c.value, 0, c.decimals), expected) << expected;
    }
}

// A writer appends numbers to a record: the padding goes before the number, never before the record.
TEST(AppendFixed, PadsTheNumberNotWhatComesBefore)
{
    std::string record = "Z[mm]=";
    AppendFixed(record, 12.25L, 7, 2);
    AppendFixed(record, -0.0L, 3, 1);
    AppendFixed(record, 1234567.891L, 5, 1);
    // The width applies to each number alone. 12.25 in width 7 gets two leading spaces, and
    // 1234567.9 overruns width 5 without padding or cutting.
    EXPECT_EQ(record, "Z[mm]=  12.25" + FormatFixed(-0.0L, 3, 1) + "1234567.9");
    EXPECT_EQ(FormatFixed(-0.0L, 3, 1), "0.0");
}

TEST(SignOf, GivesTheSign)
{
    EXPECT_EQ(SignOf(-0.001L), -1);
    EXPECT_EQ(SignOf(0.0L), 0);
    EXPECT_EQ(SignOf(-0.0L), 0);
    // Negative zero counts as 0. A value as small as 1e-4000 still counts as positive.
    EXPECT_EQ(SignOf(1e-4000L), 1);
}

} // namespace
} // namespace zx
