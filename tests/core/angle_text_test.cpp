/*
 * Tests the degree, minute and second text helpers: writers that split a decimal angle into fields
 * and show the seconds with a set count of decimals, and parsers that read such text or separate
 * fields back into degrees. Each writer is held to one rule: seconds that would show as 60 are
 * carried into minutes, minutes into degrees, and 360 wraps to 0. The parsers must read back what
 * DegToDmsString writes and accept loose blanks. On bad input they must fail, leave the result at
 * zero and give a message that names the bad field.
 */
#include "core/angle_text.h"

#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zx {
namespace {

// All three fields are added, so a negative angle is built as the negation of positive fields, as
// in -Dms(0, 59, 59.99996). For example, Dms(49, 30, 0) is 49 + 30/60 = 49.5.
long double Dms(long double d, long double m, long double s) { return d + m / 60.0L + s / 3600.0L; }

TEST(DegToDmsString, WritesTheResultForm)
{
    struct Case {
        long double x;
        std::string text;
    };
    // Four decimals of seconds, with minutes and seconds zero-padded to two digits. A negative
    // angle puts the minus sign on the degrees and on non-zero minutes. 59.9949 and 59.9951 show
    // as written, but 59.99996 rounds to 60.0000 and so turns into 51° 00' 00.0000".
    const Case cases[] = {
        {49.5L, "  49° 30' 00.0000\""},
        {5.25L, "   5° 15' 00.0000\""},
        {Dms(49, 5, 7.1234L), "  49° 05' 07.1234\""},
        {Dms(50, 59, 59.9949L), "  50° 59' 59.9949\""},
        {Dms(50, 59, 59.9951L), "  50° 59' 59.9951\""},     // shown as it is, not carried
        {Dms(50, 59, 59.99996L), "  51° 00' 00.0000\""},    // would show as 60.0000: carried
        {0.0L, "   0° 00' 00.0000\""},
        {120.5L, "  120° 30' 00.0000\""},
        {-49.5L, "  -49° -30' 00.0000\""},
        {-Dms(0, 59, 59.99996L), "  -1° 00' 00.0000\""},    // carried on the negative side too
    };
    // Starts longer than any expected text, so AssignDmsString has to replace the whole content,
    // not just the front of it. Its result must also match what DegToDmsString returns.
    std::string reused = "a longer text left over from the point before";
    for (const Case& c : cases) {
        EXPECT_EQ(DegToDmsString(c.x), c.text) << static_cast<double>(c.x);
        AssignDmsString(reused, c.x);
        EXPECT_EQ(reused, c.text) << "written in place " << static_cast<double>(c.x);
    }
}

TEST(DegToDmsValues, CarriesOnlyWhatWouldShowAsSixtySeconds)
{
    struct Case {
        long double x;
        int decimals;
        long double d, m, s;  // s < 0: not checked beyond being below 60
    };
    // 49.99999999° is 49° 59' 59.99996" (0.99999999 × 3600 = 3599.99996 s), which shows as 60.0000
    // at four decimals and carries. 49.9999999° is 59' 59.99964": at four decimals that is 59.9996
    // and does not carry, but at one decimal it is 60.0 and does.
    const Case cases[] = {
        {49.99999999L, 4, 50, 0, 0},   // 59.99996" carry into minutes, 60' into degrees
        {359.99999999L, 4, 0, 0, 0},   // and 360° wraps to 0°
        {49.9999999L, 4, 49, 59, -1},  // 59.99964" is written 59.9996: no carry
        {49.9999999L, 1, 50, 0, 0},
        {359.9999999L, 2, 0, 0, 0},
        {Dms(10, 0, 59.96L), 1, 10, 1, 0},   // 59.96" with one decimal is 60.0
        {Dms(10, 0, 59.94L), 1, 10, 0, -1},  // 59.9
        {Dms(10, 0, 59.994L), 2, 10, 0, -1},
        {Dms(10, 0, 59.996L), 2, 10, 1, 0},
        {Dms(10, 0, 59.6L), 0, 10, 1, 0},
    };
    for (const Case& c : cases) {
        // The outputs start at -1, so any field that DegToDmsValues leaves unwritten fails the
        // exact checks.
        long double d = -1, m = -1, s = -1;
        DegToDmsValues(d, m, s, c.x, c.decimals);
        EXPECT_EQ(d, c.d) << static_cast<double>(c.x) << " decimals " << c.decimals;
        EXPECT_EQ(m, c.m) << static_cast<double>(c.x) << " decimals " << c.decimals;
        if (c.s >= 0) {
            EXPECT_EQ(s, c.s) << static_cast<double>(c.x) << " decimals " << c.decimals;
        } else {
            EXPECT_LT(s, 60.0L);
        }
    }
}

// Seconds a hair below a whole minute, written with every count of decimals:
// the fields never show 60 seconds and always add up to the angle within the
// rounding of the last written digit.
TEST(DegToDmsValues, FieldsAddUpJustBelowWholeMinutesAtEveryDecimals)
{
    // The seconds 60 − 3·10^-k run through 59.7, 59.97, and so on, down to as close below 60 as
    // long double holds, at 0 to 19 decimals and on both signs. With k = 1 and no decimals, 59.7
    // would show as 60, so the angle must come out as 50° 00' 00".
    for (int decimals = 0; decimals <= 19; ++decimals) {
        for (int k = 1; k <= 17; ++k) {
            for (long double sign : {1.0L, -1.0L}) {
                const long double x = sign * Dms(49, 59, 60.0L - 3.0L * std::pow(10.0L, -k));
                long double d, m, sec;
                DegToDmsValues(d, m, sec, x, decimals);
                // The seconds are negative for a negative angle, so the text is written from their
                // magnitude and given back the sign when summed below.
                const std::string shown = FormatFixed(std::fabs(sec), 0, decimals);
                long double shownValue = 0;
                ASSERT_TRUE(TextToReal(shown, shownValue)) << shown;
                EXPECT_LT(shownValue, 60.0L) << "decimals " << decimals << " k " << k;
                // Half a unit of the last written digit of seconds, in degrees: at four decimals
                // that is 0.00005/3600. The 1e-15 allows for long double rounding in the sum.
                const long double halfDigit = 0.5L * std::pow(10.0L, -decimals) / 3600;
                EXPECT_LE(std::fabs(d + m / 60 + sec / 3600 - x), halfDigit + 1e-15L)
                    << "decimals " << decimals << " k " << k << " sign " << double(sign);
                EXPECT_LE(std::fabs(d + m / 60 + sign * shownValue / 3600 - x), halfDigit + 1e-15L)
                    << "decimals " << decimals << " k " << k << " shown " << shown;
            }
        }
    }
}

TEST(SplitDegrees, KeepsTheSecondsItDoesNotCarry)
{
    long double d, m, s;
    // 49.99999° splits into 59' 59.964". At four decimals this does not reach 60, so it stays
    // without rounding.
    SplitDegrees(d, m, s, 49.99999L);
    EXPECT_EQ(d, 49);
    EXPECT_EQ(m, 59);
    EXPECT_NEAR(static_cast<double>(s), 59.964, 1e-9);

    // Four decimals are shown: 59.99964" stays and keeps every digit.
    SplitDegrees(d, m, s, 49.9999999L);
    EXPECT_EQ(d, 49);
    EXPECT_EQ(m, 59);
    EXPECT_NEAR(static_cast<double>(s), 59.99964, 1e-9);

    // 59.99996" would show as 60.0000, so here SplitDegrees carries just as DegToDmsValues does at
    // four decimals, and 360 wraps to 0.
    SplitDegrees(d, m, s, 359.99999999L);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(s, 0);

    // On the negative side the minutes take the sign too: -12.5 splits into -12, -30 and 0.
    SplitDegrees(d, m, s, -12.5L);
    EXPECT_EQ(d, -12);
    EXPECT_EQ(m, -30);
    EXPECT_EQ(s, 0);
}

TEST(FormatDms, WritesOneDecimalAndNeverSixty)
{
    struct Case {
        long double x;
        std::string text;
    };
    // One decimal, and single-digit degrees are padded with a blank (" 7°"). 16° 07' 59.94" rounds
    // down to 59.9 and is not carried.
    const Case cases[] = {
        {Dms(49, 5, 7.14L), "49° 05' 07.1\""},
        {Dms(14, 30, 0), "14° 30' 00.0\""},
        {Dms(7, 2, 3.46L), " 7° 02' 03.5\""},
        {49.99999L, "50° 00' 00.0\""},          // 59.964" carries at one decimal
        {Dms(16, 7, 59.94L), "16° 07' 59.9\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDms(c.x), c.text) << static_cast<double>(c.x);
}

TEST(DegToDmsFields, WritesTheFieldsWithTheAskedDecimals)
{
    struct Case {
        int n;
        long double x;
        std::string d, m, s;
    };
    // n is the count of decimals. 59.9996" at three decimals is 60.000 and carries to 01' 00.000,
    // and 59.7" with no decimals carries to 11' 00. Negative fields are written unpadded with
    // their own sign: "-3", "-4.50".
    const Case cases[] = {
        {4, Dms(49, 5, 7.1234L), "49", "05", "07.1234"},
        {2, Dms(49, 5, 7.1234L), "49", "05", "07.12"},
        {3, Dms(5, 0, 59.9996L), " 5", "01", "00.000"},
        {0, Dms(15, 10, 5.2L), "15", "10", "05"},
        {0, Dms(15, 10, 59.7L), "15", "11", "00"},
        {2, -Dms(12, 3, 4.5L), "-12", "-3", "-4.50"},
    };
    for (const Case& c : cases) {
        std::string d, m, s;
        DegToDmsFields(c.n, d, m, s, c.x);
        EXPECT_EQ(d, c.d) << static_cast<double>(c.x) << " n " << c.n;
        EXPECT_EQ(m, c.m) << static_cast<double>(c.x) << " n " << c.n;
        EXPECT_EQ(s, c.s) << static_cast<double>(c.x) << " n " << c.n;
    }
    std::string d, m, s;
    // Four decimals, so 50° 59' 59.99996" carries twice.
    DegToDmsFields4(d, m, s, Dms(50, 59, 59.99996L));
    EXPECT_EQ(d + "|" + m + "|" + s, "51|00|00.0000");
}

TEST(ParseDmsText, ReadsBackWhatIsWritten)
{
    const long double angles[] = {49.5L, 5.25L, Dms(49, 5, 7.1234L), Dms(16, 35, 59.9999L), 0.0L,
                                  120.75L, -49.5L, -Dms(3, 7, 12.3456L), 359.9L};
    for (long double x : angles) {
        const std::string text = DegToDmsString(x);
        // back and message start stale, so the test checks that a successful parse sets the angle
        // and empties the message.
        long double back = -1;
        std::string message = "stale";
        ASSERT_TRUE(ParseDmsText(text, back, message)) << text << " " << message;
        EXPECT_TRUE(message.empty());
        // Half the last of the four written decimals of seconds, in degrees.
        EXPECT_NEAR(static_cast<double>(back), static_cast<double>(x), 0.00005 / 3600) << text;
    }
}

TEST(ParseDmsText, AcceptsLooseBlanksAndAMissingClosingQuote)
{
    long double x = 0;
    std::string message;
    EXPECT_TRUE(ParseDmsText("49°30'36", x, message)) << message;
    EXPECT_EQ(x, Dms(49, 30, 36));
    EXPECT_TRUE(ParseDmsText("  49 °  30 '   36.0 \"  ", x, message)) << message;
    EXPECT_EQ(x, Dms(49, 30, 36));
}

TEST(ParseDmsText, RefusesBadTextWithAMessage)
{
    struct Case {
        std::string text;
        std::string messagePart;
    };
    // Text without the degree and minute marks gets the general message, whatever its digits. A
    // field that is not a number, such as the letter O for a zero or a decimal comma, gets a
    // message quoting that field's text.
    const Case cases[] = {
        {"", "není zapsán ve tvaru"},
        {"49 30 00", "není zapsán ve tvaru"},
        {"49° 30 00\"", "není zapsán ve tvaru"},
        {"abc° 30' 00\"", "Údaj stupňů \"abc\" není číslo."},
        {"° 30' 00\"", "stupňů"},
        {"49° 3O' 00\"", "Údaj minut \"3O\" není číslo."},
        {"49° 30' 00,5\"", "Údaj sekund \"00,5\" není číslo."},
        {"49° 30' \"", "sekund"},
    };
    for (const Case& c : cases) {
        long double x = -1;
        std::string message;
        EXPECT_FALSE(ParseDmsText(c.text, x, message)) << c.text;
        EXPECT_NE(message.find(c.messagePart), std::string::npos) << c.text << " -> " << message;
        // x starts at -1, so this checks that a failed parse sets the result to zero.
        EXPECT_EQ(x, 0.0L) << c.text;
    }
}

TEST(DmsFieldsToDeg, AddsTheFieldsOrNamesTheBadOne)
{
    long double x = 0;
    std::string message;
    // Blanks around a field are accepted, and each field carries its own sign, so -49, -30 and 0
    // add up to -49.5.
    EXPECT_TRUE(DmsFieldsToDeg(" 49 ", "05", "07.1234", x, message));
    EXPECT_EQ(x, Dms(49, 5, 7.1234L));
    EXPECT_TRUE(DmsFieldsToDeg("-49", "-30", "0", x, message));
    EXPECT_EQ(x, -49.5L);

    struct Case {
        const char* d;
        const char* m;
        const char* s;
        std::string messagePart;
    };
    // 1e99999 is out of the range of long double and is refused as seconds. With every field
    // empty, the degrees are named, as they are checked first.
    const Case cases[] = {
        {"4x", "0", "0", "stupňů"},
        {"49", "", "0", "minut"},
        {"49", "30", "1e99999", "sekund"},
        {"", "", "", "stupňů"},
    };
    for (const Case& c : cases) {
        x = -1;
        EXPECT_FALSE(DmsFieldsToDeg(c.d, c.m, c.s, x, message)) << c.d << "|" << c.m << "|" << c.s;
        EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
        EXPECT_EQ(x, 0.0L);
    }
}

} // namespace
} // namespace zx
