// Cutting and reading of user-format lines.

#include "batch/fixed_width.h"
#include "batch/user_format_parser.h"
#include "core/settings.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// Builds a format of the given kind whose items carry the codes in order, records the field of
// each nonzero code, and stores the separator choices, so each test can describe a line layout in
// one call; for example codes {1, 12, 13} put code 1 in field 1, code 12 in field 2 and code 13 in
// field 3.
UserInputFormat Format(int kind, std::vector<int> codes, int separator, int blanks = 0)
{
    UserInputFormat f;
    f.UserFormatKind = kind;
    f.UserFormatItemCount = static_cast<int>(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Item arrays start at index 1, so vector entry i goes to slot i + 1; code 0 marks an
        // unused item and gets no field.
        f.UserFormatItemCodes[i + 1] = codes[i];
        if (codes[i] != 0)
            f.UserFormatFieldOfCode[codes[i]] = static_cast<int>(i + 1);
    }
    CountAssignedItems(f);
    UserFormatChoices choices;
    choices.SeparatorIndex = separator;
    choices.BlankCountIndex = blanks;
    choices.AngleIndex = 2;
    StoreUserFormatSettings(choices, f);
    return f;
}

TEST(UserLineSplit, SeparatorsQuotesBlanksAndFixedColumns)
{
    struct Case {
        const char* what;
        UserInputFormat format;
        bool csv;
        std::string line;
        bool enough;
        std::vector<std::string> fields;
    };
    UserInputFormat quoted = Format(kFormatJtsk, {1, 12, 13}, kSeparatorSemicolon);
    quoted.UserFormatCsvQuotes = true;
    // Item 1 covers columns 1 to 10 and item 2 runs from column 11 to kFixedLineEnd, which takes
    // the rest of the line, as the last case shows.
    UserInputFormat fixed = Format(kFormatJtsk, {1, 12}, kSeparatorFixed);
    fixed.FixedItemStarts[1] = 1;
    fixed.FixedItemEnds[1] = 10;
    fixed.FixedItemStarts[2] = 11;
    fixed.FixedItemEnds[2] = kFixedLineEnd;
    const Case cases[] = {
        {"name, Y, X", Format(kFormatJtsk, {1, 12, 13}, kSeparatorSemicolon), false, "A;742000;1044000", true,
         {"A", "742000", "1044000"}},
        {"too few items", Format(kFormatJtsk, {1, 12, 13}, kSeparatorSemicolon), false, "A;742000", false, {}},
        {"CSV quotes", quoted, true, "\"A; B\";1;2", true, {"A, B", "1", "2"}},
        {"quotes of a text file stay", quoted, false, "\"A\";1;2", true, {"\"A\"", "1", "2"}},
        {"blanks >1 keep single blanks", Format(kFormatGeographic, {6, 7}, kSeparatorBlanks, 0), false,
         "49 30 12.5    14 20 30.1", true, {"49 30 12.5", "14 20 30.1"}},
        {"single blank drops repeats", Format(kFormatJtsk, {1, 12, 13}, kSeparatorBlanks, 1), false,
         "A   742000 1044000", true, {"A", "742000", "1044000"}},
        {"tabs", Format(kFormatJtsk, {1, 12, 13}, kSeparatorTab), false, "A\t1\t2", true, {"A", "1", "2"}},
        {"fixed columns to the end", fixed, false, "Bod 1     742000.00 1044000.00", true,
         {"Bod 1     ", "742000.00 1044000.00"}},
    };
    for (const Case& c : cases) {
        // The csv flag decides whether quotes are stripped and may hide a separator; without it
        // they stay part of the field.
        UserFormatParser parser(c.format, c.csv);
        // enough is false when the line has fewer fields than the format's items, as in two fields
        // for three items; the fields are then not compared.
        EXPECT_EQ(parser.SplitUserLine(c.line), c.enough) << c.what;
        for (std::size_t i = 0; c.enough && i < c.fields.size(); ++i)
            EXPECT_EQ(parser.Fields()[i + 1], c.fields[i]) << c.what << " item " << i + 1;
    }
}

TEST(UserLineInterpretation, HeightsZonesAndDescriptions)
{
    struct Case {
        const char* what;
        std::string line;
        bool acceptable;
        long double height;
        std::string zone;
    };
    // As the cases show, field 2 holds the height and field 5 the zone, so each case varies only
    // those two.
    const UserInputFormat utm = Format(kFormatUtm, {1, 2, 12, 13, 14, 16, 17}, kSeparatorSemicolon);
    const Case cases[] = {
        {"height kept", "A;312.5;450000;5500000;33U;a;b", true, 312.5L, "33U"},
        {"height 2500", "A;2500;450000;5500000;33U;a;b", true, 450.0L, "33U"},
        {"height unreadable", "A;x;450000;5500000;34U;a;b", true, 450.0L, "34U"},
        {"zone in lower case", "A;300;450000;5500000;33u;a;b", true, 300.0L, "33u"},
        {"zone 35U", "A;300;450000;5500000;35U;a;b", false, 300.0L, "35U"},
    };
    // A height of 2500 and an unreadable height both end as 450, and zone 35U makes the line
    // unacceptable while its zone text is still stored.
    for (const Case& c : cases) {
        UserFormatParser parser(utm, false);
        ASSERT_TRUE(parser.SplitUserLine(c.line)) << c.what;
        EXPECT_EQ(parser.InterpretUserFields(), c.acceptable) << c.what;
        EXPECT_EQ(parser.Values().Height, c.height) << c.what;
        EXPECT_EQ(parser.Values().Zone, c.zone) << c.what;
    }
    // A format without a height item takes settings.DefaultHeight.
    UserFormatParser missing(Format(kFormatJtsk, {1, 12, 13}, kSeparatorSemicolon), false);
    ASSERT_TRUE(missing.SplitUserLine("A;1;2"));
    missing.InterpretUserFields();
    EXPECT_EQ(missing.Values().Height, settings.DefaultHeight);
}

TEST(UserLineInterpretation, MalformedMapReadingsAndGeocentricValuesAreRefused)
{
    // The same parser is reused: a map reading with two decimal points is refused, while 12.5 is
    // accepted.
    UserFormatParser map(Format(kFormatMap, {3, 4, 5}, kSeparatorSemicolon), false);
    ASSERT_TRUE(map.SplitUserLine("M-33-1;1.2.3;5"));
    EXPECT_FALSE(map.InterpretUserFields());
    ASSERT_TRUE(map.SplitUserLine("M-33-1;12.5;5"));
    EXPECT_TRUE(map.InterpretUserFields());
    // A geocentric value with a minus sign inside the number is refused.
    UserFormatParser xyz(Format(kFormatGeocentric, {9, 10, 11}, kSeparatorSemicolon), false);
    ASSERT_TRUE(xyz.SplitUserLine("1;2;3-4"));
    EXPECT_FALSE(xyz.InterpretUserFields());
}

TEST(LatLonReading, FormatsPrefixesAndRanges)
{
    struct Case {
        const char* lat;
        const char* lon;
        bool prefix;
        int format;
        bool inside;
        long double latitude, longitude;
    };
    const Case cases[] = {
        {"N49.5", "E14.25", true, 3, true, 49.5L, 14.25L},
        {"N47.9", "E14.25", true, 3, false, 47.9L, 14.25L},
        {"49°30'36\"", "14 15 0", false, 1, true, 49.51L, 14.25L},
        {"49 30.6", "14 15", false, 2, true, 49.51L, 14.25L},
        {"51.2", "12", false, 3, true, 51.2L, 12.0L},
        {"48.5", "19", false, 3, true, 48.5L, 19.0L},
        {"51.2000001", "12", false, 3, false, 51.2000001L, 12.0L},
    };
    // The result tells whether the pair is in range, and the values are written even when it is
    // not, as with 47.9 and 51.2000001; format 1 reads 49°30'36" as 49 + 30/60 + 36/3600 = 49.51.
    for (const Case& c : cases) {
        long double latitude = 0, longitude = 0;
        EXPECT_EQ(ParseLatLonPair(c.lat, c.lon, c.prefix, c.format, latitude, longitude), c.inside) << c.lat;
        EXPECT_NEAR(static_cast<double>(latitude), static_cast<double>(c.latitude), 1e-12) << c.lat;
        EXPECT_NEAR(static_cast<double>(longitude), static_cast<double>(c.longitude), 1e-12) << c.lon;
    }
    long double latitude = 0, longitude = 0;
    // The combined text holds both angles; in format 1 the first three numbers give the latitude
    // 49.51.
    EXPECT_TRUE(ParseCombinedLatLon("49 30 36 14 15 0", false, 1, latitude, longitude));
    EXPECT_NEAR(static_cast<double>(latitude), 49.51, 1e-12);
    EXPECT_TRUE(ParseCombinedLatLon("49.51 14.25", false, 3, latitude, longitude));
    EXPECT_NEAR(static_cast<double>(longitude), 14.25, 1e-12);
}

TEST(LatLonEcho, DegreesMinutesSecondsTexts)
{
    InputMem echo;
    // The longitude 14 + 5/60 + 3.5/3600 prints as 14° 05' 03.500", with minutes and whole seconds
    // padded to two digits, while Value1 keeps the latitude as a number.
    FormatUserLatLonText(49.51L, 14.0L + 5.0L / 60.0L + 3.5L / 3600.0L, echo);
    EXPECT_EQ(echo.Text1, "  49° 30' 36.000\"");
    EXPECT_EQ(echo.Text2, "  14° 05' 03.500\"");
    EXPECT_EQ(echo.Value1, 49.51L);
}

TEST(UserRecordOutputs, DescriptionsJoinedExceptForGpx)
{
    const UserInputFormat f = Format(kFormatMgrs, {1, 15, 16, 17}, kSeparatorSemicolon);
    for (bool gpx : {false, true}) {
        UserFormatParser parser(f, false);
        UserRecordResult result;
        SheetListArray sheets;
        // The name is trimmed of surrounding blanks; outside GPX the two descriptions join as A
        // (B), for GPX the first stays alone, and the second is kept apart in both cases.
        ReadUserFormatRecord(parser, " Bod ;33UVR;A;B", nullptr, gpx, sheets, result);
        EXPECT_EQ(result.Name, "Bod");
        EXPECT_EQ(result.Description, gpx ? "A" : "A (B)");
        EXPECT_EQ(result.SecondDescription, "B");
    }
    UserFormatParser parser(f, false);
    UserRecordResult result;
    SheetListArray sheets;
    // An empty first description leaves the second one as the description, without brackets.
    ReadUserFormatRecord(parser, "Bod;33UVR;;B", nullptr, false, sheets, result);
    EXPECT_EQ(result.Description, "B");
}

TEST(FixedWidthCheck, RangesOfItemsWithAMeaning)
{
    struct Case {
        const char* what;
        std::vector<std::array<int, 3>> items;  // code, start, end
        int code;
    };
    // The return codes as the cases show them: 0 fits, 1 a used item without a range, 2 an end
    // below its start, 3 overlapping items; items meeting at column 10 already overlap, while an
    // unused item with zero columns is ignored.
    const Case cases[] = {
        {"1-10 and 11-20", {{1, 1, 10}, {12, 11, 20}}, 0},
        {"1-10 and 10-20", {{1, 1, 10}, {12, 10, 20}}, 3},
        {"one inside the other", {{1, 1, 30}, {12, 5, 6}}, 3},
        {"an unused item keeps zero columns", {{1, 1, 10}, {0, 0, 0}, {12, 11, 400}}, 0},
        {"a used item without a range", {{1, 1, 10}, {12, 0, 0}}, 1},
        {"end below start", {{1, 10, 5}}, 2},
    };
    for (const Case& c : cases) {
        UserInputFormat f;
        f.UserFormatItemCount = static_cast<int>(c.items.size());
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            f.UserFormatItemCodes[i + 1] = c.items[i][0];
            f.FixedItemStarts[i + 1] = c.items[i][1];
            f.FixedItemEnds[i + 1] = c.items[i][2];
        }
        EXPECT_EQ(CheckFixedWidthColumns(f), c.code) << c.what;
    }
    // Columns count from 1, so start 3 with kFixedLineEnd takes cdefghij; an end before the start
    // gives an empty slice.
    EXPECT_EQ(FixedItemSlice("abcdefghij", 3, kFixedLineEnd), "cdefghij");
    EXPECT_EQ(FixedItemSlice("abcdefghij", 3, 2), "");
}

} // namespace
} // namespace zx
