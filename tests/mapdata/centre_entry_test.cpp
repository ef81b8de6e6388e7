/*
 * Tests the centre entry helpers. ReadJtskCentre and ReadWgsCentre return null on success, or one
 * of two message constants: one for text that does not parse and one for values outside the
 * accepted area. ConvertAngleFields rewrites six angle fields between formats: latitude degrees,
 * minutes and seconds, then the same for longitude. FillEmptyAngleParts turns blanks into zeros,
 * WgsCentreToJtsk projects a WGS point, and PointNameOffsetUnit picks the Czech unit word for a
 * pixel count.
 */
#include "mapdata/centre_entry.h"
#include "mapdata/point_names.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(CentreEntry, JtskRangesAndMessages)
{
    struct Case {
        const char *y, *x, *message;
    };
    // Both range ends are accepted: Y from 400000 to 950000 and X from 900000 to 1300000. A
    // decimal comma counts as a bad value, not as out of range.
    const Case cases[] = {
        {"400000", "1300000", nullptr},
        {"950000", "900000", nullptr},
        {"742000.5", "1043000.25", nullptr},
        {"399999.999", "1000000", kCentreOutOfRange},
        {"950000.001", "1000000", kCentreOutOfRange},
        {"700000", "899999", kCentreOutOfRange},
        {"700000", "1300000.5", kCentreOutOfRange},
        {"", "1000000", kCentreBadValues},
        {"700000", "abc", kCentreBadValues},
        {"700000,5", "1000000", kCentreBadValues},
    };
    for (const Case& c : cases) {
        // The -1 values show whether the outputs were touched. On refusal X must still be -1.
        long double x = -1.0L, y = -1.0L;
        // The inputs come Y first, while the outputs come X first.
        const char* message = ReadJtskCentre(c.y, c.x, x, y);
        EXPECT_STREQ(message, c.message) << c.y << " " << c.x;
        if (!c.message) {
            EXPECT_EQ(y, std::stold(c.y));
            EXPECT_EQ(x, std::stold(c.x));
        } else {
            EXPECT_EQ(x, -1.0L);
        }
    }
}

TEST(CentreEntry, WgsRangesInEachFormat)
{
    struct Case {
        AngleFormat format;
        AngleFields fields;
        const char* message;
    };
    // Latitude is accepted from 48°30' to 51°12' and longitude from 12° to 19°. An empty seconds
    // field is a bad value in the Dms format, but the third and sixth fields are not read in the
    // Dm format.
    const Case cases[] = {
        {AngleFormat::Dms, {"48", "30", "0", "12", "0", "0"}, nullptr},
        {AngleFormat::Dms, {"51", "12", "0", "19", "0", "0"}, nullptr},
        {AngleFormat::Dms, {"48", "29", "59.9", "15", "0", "0"}, kCentreOutOfRange},
        {AngleFormat::Dms, {"50", "5", "", "15", "0", "0"}, kCentreBadValues},
        {AngleFormat::Dm, {"50", "5.5", "", "19", "0.1", ""}, kCentreOutOfRange},
        {AngleFormat::Dm, {"50", "5.5", "", "18", "59.9", ""}, nullptr},
        {AngleFormat::Decimal, {"51.2", "", "", "11.999", "", ""}, kCentreOutOfRange},
        {AngleFormat::Decimal, {"50.5", "", "", "x", "", ""}, kCentreBadValues},
    };
    for (const Case& c : cases) {
        long double lat = 0.0L, lon = 0.0L;
        EXPECT_STREQ(ReadWgsCentre(c.format, c.fields, lat, lon), c.message) << c.fields[0] << " " << c.fields[3];
    }
}

TEST(CentreEntry, FormatSwitchesCarryTheAngle)
{
    AngleFields dms{"50", "5", "30", "15", "0", "0"};
    AngleFields decimal{};
    // 50°5'30" gives 50 + 5/60 + 30/3600 = 50.091666…, written with 15 significant digits.
    ASSERT_TRUE(ConvertAngleFields(AngleFormat::Dms, dms, AngleFormat::Decimal, decimal));
    EXPECT_EQ(decimal[0], "50.0916666666667");
    EXPECT_EQ(decimal[3], "15");

    AngleFields back{};
    // Going back, the minutes are padded to two digits and the seconds to two integer digits with
    // three decimals.
    ASSERT_TRUE(ConvertAngleFields(AngleFormat::Decimal, decimal, AngleFormat::Dms, back));
    EXPECT_EQ(back[0], "50");
    EXPECT_EQ(back[1], "05");
    EXPECT_EQ(back[2], "30.000");

    AngleFields dm{};
    // 5'30" becomes 5.5 minutes.
    ASSERT_TRUE(ConvertAngleFields(AngleFormat::Dms, dms, AngleFormat::Dm, dm));
    EXPECT_EQ(dm[0], "50");
    EXPECT_EQ(dm[1], "5.5");

    // Seconds that would be written as 60.000 carry into the minutes.
    AngleFields nearly{"49", "59", "59.9996", "16", "0", "0"}, carried{};
    // 59.9996 seconds rounds to 60.000, which carries one minute. 59' + 1 then carries one degree,
    // giving 50°00'00.000".
    ASSERT_TRUE(ConvertAngleFields(AngleFormat::Dms, nearly, AngleFormat::Dms, carried));
    EXPECT_EQ(carried[0], "50");
    EXPECT_EQ(carried[1], "00");
    EXPECT_EQ(carried[2], "00.000");

    AngleFields kept{"a", "b", "c", "d", "e", "f"};
    // On a parse failure the target fields are left as they were.
    EXPECT_FALSE(ConvertAngleFields(AngleFormat::Dms, AngleFields{"50", "x", "0", "15", "0", "0"}, AngleFormat::Decimal,
                                    kept));
    EXPECT_EQ(kept[0], "a");
}

TEST(CentreEntry, EmptyPartsBesideDegreesBecomeZero)
{
    AngleFields fields{"50", "5", "", "", "", ""};
    long double lat = 0.0L, lon = 0.0L;
    EXPECT_STREQ(ReadWgsCentre(AngleFormat::Dms, fields, lat, lon), kCentreBadValues);
    // Only parts beside a given degree value are zeroed. Latitude seconds become "0", while the
    // longitude stays empty because it has no degrees.
    FillEmptyAngleParts(AngleFormat::Dms, fields);
    EXPECT_EQ(fields[2], "0");
    EXPECT_EQ(fields[4], "");  // no longitude degrees: left empty
}

TEST(CentreEntry, WgsCentreLandsInPrague)
{
    long double x = 0.0L, y = 0.0L;
    // The tolerance is 2 km on each axis.
    WgsCentreToJtsk(50.0875L, 14.4214L, x, y);
    // Old Town Square lies near Y 743 000, X 1 043 000 in S-JTSK.
    EXPECT_NEAR(static_cast<double>(y), 743000.0, 2000.0);
    EXPECT_NEAR(static_cast<double>(x), 1043000.0, 2000.0);
}

TEST(PointNames, OffsetUnits)
{
    // The word follows Czech plural forms: the singular for 1, one plural form for 2 to 4, and the
    // genitive plural for 0 and for 5 and up.
    const std::pair<int, const char*> cases[] = {
        {0, "obrazových bodů"}, {1, "obrazový bod"}, {2, "obrazové body"}, {3, "obrazové body"},
        {4, "obrazové body"},   {5, "obrazových bodů"}, {50, "obrazových bodů"}};
    for (const auto& [offset, unit] : cases)
        EXPECT_STREQ(PointNameOffsetUnit(offset), unit) << offset;
}

} // namespace
} // namespace zx
