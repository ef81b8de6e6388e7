/*
 * Feeds literal text to the readers that cut batch input into points and checks each result
 * against a table of expected values. It covers the program's own point files, G7T headers and
 * fixed-column waypoint lines, GPX headers and records, the code page an XML declaration names,
 * unescaping of references into Windows-1250, and line splitting. The tests share no state and
 * touch no files.
 */
#include "batch/geographic_readers.h"
#include "batch/gpx_writer.h"
#include "batch/text_lines.h"
#include "batch/xml_encoding.h"

#include <gtest/gtest.h>

namespace zx::test {
namespace {

TEST(OwnFileHeader, KindsAndRefusals)
{
    struct Case {
        const char* line;
        int kind;  // -1 refused
    };
    // Accepted: the digits 0 to 3 in either letter case, an underscore in place of the blank, and
    // any "GRID" line as kind 3. Refused: the digit 4, a trailing blank, two digits, no digit, an
    // empty line and another word.
    const Case cases[] = {
        {"ZEMETRAX 0", 0}, {"zemetrax 1", 1}, {"ZEMETRAX_2", 2}, {"ZEMETRAX 3", 3}, {"GRID whatever", 3},
        {"ZEMETRAX 4", -1}, {"ZEMETRAX 1 ", -1}, {"ZEMETRAX 12", -1}, {"ZEMETRAX", -1}, {"", -1}, {"ZMX 1", -1},
    };
    for (const Case& c : cases) {
        const auto kind = CheckOwnFileHeader(c.line);
        // A refused line gives an empty result, which is compared as -1.
        EXPECT_EQ(kind ? *kind : -1, c.kind) << c.line;
    }
}

TEST(OwnFileRecords, FieldsPerKind)
{
    struct Case {
        const char* line;
        int kind;
        bool read;
        long double lat, lon;
        bool heightRead;
        long double height;
        const char* name;
    };
    // Kind 0 splits degrees, minutes and seconds: 50;6;0 is 50 + 6/60 = 50.1, and 14;24;36 is 14 +
    // 24/60 + 36/3600 = 14.41. Kind 2 splits degrees and minutes, so 49;30 is 49.5. Kind 3 is
    // tab-separated: "N49 30.0" is 49.5, and the height stands before its unit. A comma decimal
    // refuses the coordinates, yet the height 300 is still read.
    const Case cases[] = {
        {"A;50.1;14.4;", 1, true, 50.1L, 14.4L, false, 0, "A"},
        {"A;50.1;14.4;2500", 1, true, 50.1L, 14.4L, true, 2500, "A"},
        {"A;50,1;14.4;300", 1, false, 0, 0, true, 300, "A"},
        {"A;50.1", 1, false, 0, 0, false, 0, "A"},
        {"B;50;6;0;14;24;36;312.5", 0, true, 50.1L, 14.41L, true, 312.5L, "B"},
        {"C;49;30;15;15;250;", 2, true, 49.5L, 15.25L, true, 250, "C"},
        {"1\tP 7\tx\ty\tN49 30.0 E016 15.0\t312 m", 3, true, 49.5L, 16.25L, true, 312, "P 7"},
        {"1\tP\tx\ty\tN49 30.0", 3, false, 0, 0, false, 0, "P"},
    };
    for (const Case& c : cases) {
        const GeoRecord r = CutOwnRecord(c.line, c.kind);
        EXPECT_EQ(r.CoordinatesRead, c.read) << c.line;
        EXPECT_EQ(r.Name, c.name) << c.line;
        // LogText holds the input line even for refused records.
        EXPECT_EQ(r.LogText, c.line);
        if (c.read) {
            EXPECT_NEAR(static_cast<double>(r.Latitude), static_cast<double>(c.lat), 1e-12) << c.line;
            EXPECT_NEAR(static_cast<double>(r.Longitude), static_cast<double>(c.lon), 1e-12) << c.line;
        }
        EXPECT_EQ(r.HeightRead, c.heightRead) << c.line;
        if (c.heightRead) {
            // The expected heights are exact in binary, so the test asks for equality rather than
            // a tolerance.
            EXPECT_EQ(r.Height, c.height) << c.line;
        }
    }
}

TEST(G7tHeader, DatumLineDecidesAndGivesTheAngleFormat)
{
    struct Case {
        const char* text;
        int format;  // -1 refused
    };
    // A "D" line on the fifth line still counts, but on the sixth it does not. Without a "D" line
    // the header is refused even when an "M" line is present, and the first line need not name the
    // format. DMS, DMM and DDD give formats 1, 2 and 3.
    const Case cases[] = {
        {"Version 2:G7T\n#x\nD WGS-84\nM DMS\n", 1},
        {"Version 2:G7T\nD WGS-84\nM DMM\n", 2},
        {"Version 2:G7T\nD WGS-84\nM DDD\n", 3},
        {"anything\n1\n2\n3\nD WGS-84\nM DMS\n", 1},
        {"anything\n1\n2\n3\n4\nD WGS-84\nM DMS\n", -1},
        {"Version 2:G7T\n#x\nM DMS\n", -1},  // no datum: the coordinates could be anything
        {"", -1},
    };
    for (const Case& c : cases) {
        const auto header = CheckG7tHeader(SplitLines(c.text));
        EXPECT_EQ(header ? header->AngleFormat : -1, c.format) << c.text;
    }
}

TEST(G7tWaypoint, ColumnsOfTheThreeAngleFormats)
{
    //                       1         2         3         4         5         6         7
    //              1234567890123456789012345678901234567890123456789012345678901234567890123
    const char* dms = "W  BOD 1           N50 06 00.00 E014 24 36.00 Tue Mar 05 07:08:09 2024 popis bodu  ^   18";
    // In the ruler above, the name fills columns 4 to 19 and is trimmed of its padding, and the
    // latitude starts at column 20. 50 06 00.00 gives 50.1, and 014 24 36.00 gives 14.41.
    GeoRecord r = CutG7tWaypoint(dms, 1);
    ASSERT_TRUE(r.CoordinatesRead);
    EXPECT_EQ(r.Name, "BOD 1");
    EXPECT_NEAR(static_cast<double>(r.Latitude), 50.1, 1e-12);
    EXPECT_NEAR(static_cast<double>(r.Longitude), 14.41, 1e-12);
    EXPECT_EQ(r.Description, "popis bodu");

    // Minutes format: 24.6000 minutes gives 14 + 24.6/60 = 14.41.
    r = CutG7tWaypoint("W  X               N50 06.0000 E014 24.6000", 2);
    ASSERT_TRUE(r.CoordinatesRead);
    EXPECT_NEAR(static_cast<double>(r.Latitude), 50.1, 1e-12);
    EXPECT_NEAR(static_cast<double>(r.Longitude), 14.41, 1e-12);
    EXPECT_EQ(r.Description, "");  // the line ends before the description column

    r = CutG7tWaypoint("W  X               N50.1000000 E014.4100000", 3);
    ASSERT_TRUE(r.CoordinatesRead);
    EXPECT_NEAR(static_cast<double>(r.Longitude), 14.41, 1e-12);

    // A line that ends before the coordinate columns yields no coordinates.
    EXPECT_FALSE(CutG7tWaypoint("W  short", 1).CoordinatesRead);
}

TEST(GpxHeader, RecognitionAndEncoding)
{
    struct Case {
        const char* text;
        bool accepted, cp1250;
    };
    // Only the XML declaration picks Windows-1250; an encoding attribute on the gpx element does
    // not. A gpx element after a kml element is refused, while text with no declaration is
    // accepted.
    const Case cases[] = {
        {"<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<gpx>", true, true},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<gpx encoding=\"windows-1250\">", true, false},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx>", true, false},
        {"<?xml?>\n<kml>\n<gpx>", false, false},
        {"<gpx><wpt lat=\"50\" lon=\"14\"></wpt></gpx>", true, false},
    };
    for (const Case& c : cases) {
        const auto header = CheckBatchGpxHeader(c.text);
        // ASSERT stops at the first acceptance mismatch, since Page is read only from an accepted
        // header.
        ASSERT_EQ(header.has_value(), c.accepted) << c.text;
        if (header) {
            EXPECT_EQ(header->Page == DbfCodePage::Cp1250, c.cp1250) << c.text;
        }
    }
}

// The declaration read as XML reads it: the spellings Python, GDAL, gpsbabel
// and hand-written files use.
TEST(XmlTextCodePage, TheDeclarationAsXmlReadsIt)
{
    struct Case {
        const char* text;
        DbfCodePage page;
    };
    // The reader accepts quotes of either kind, any letter case, blanks around "=", a line break
    // inside the declaration and a leading line break. An unclosed quote, UTF-16 and a declaration
    // placed after content all fall back to UTF-8.
    const Case cases[] = {
        {"<?xml version='1.0' encoding='windows-1250'?>\n<gpx>", DbfCodePage::Cp1250},
        {"<?xml version=\"1.0\" encoding=\"CP1250\" standalone=\"no\" ?>\r\n<loc>", DbfCodePage::Cp1250},
        {"<?xml version = \"1.0\" encoding = 'Windows-1250' ?>", DbfCodePage::Cp1250},
        {"<?xml version=\"1.0\"\r\n     encoding=\"windows-1250\"?>\r\n<gpx>", DbfCodePage::Cp1250},
        {"\n<?xml version=\"1.0\" encoding=\"windows-1250\"?>", DbfCodePage::Cp1250},
        {"<?xml version='1.0' encoding='iso-8859-2'?>", DbfCodePage::Latin2},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>", DbfCodePage::Latin2},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?>", DbfCodePage::Utf8},
        // A byte-order mark is UTF-8 whatever the declaration says.
        {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1250\"?>", DbfCodePage::Utf8},
        // No declaration, or none of its encoding: UTF-8 as XML has it.
        {"<gpx>\n<wpt/>", DbfCodePage::Utf8},
        {"<?xml version=\"1.0\"?>\n<gpx encoding=\"windows-1250\">", DbfCodePage::Utf8},
        {"<?xml version=\"1.0\" myencoding=\"windows-1250\"?>", DbfCodePage::Utf8},
        {"<?xml version=\"1.0\" encoding=\"windows-1250?>", DbfCodePage::Utf8},
        {"<?xml version=\"1.0\" encoding=\"UTF-16\"?>", DbfCodePage::Utf8},
        {"<gpx>\n<wpt/>\n<?xml version=\"1.0\" encoding=\"windows-1250\"?>", DbfCodePage::Utf8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XmlTextCodePage(c.text), c.page) << c.text;
}

TEST(GpxRecords, WaypointsTrackPointsDescriptionsAndOneLineRecords)
{
    const char* text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx>\n"
        "<wpt lat=\"50.1\" lon=\"14.4\"><name>A &amp; B</name><cmt>a</cmt><desc>b</desc></wpt>\n"
        "<wpt lat=\"50.2\" lon=\"14.5\">\n<name>P\xC5\x99\xC3\xAD" "bram</name>\n<desc>b</desc>\n<ele>312.5</ele>\n</wpt>\n"
        "<trk><name>track</name><trkseg>\n<trkpt lon=\"14.6\" lat=\"50.3\"><ele>x</ele></trkpt>\n"
        "<trkpt lat='50.4' lon='14.7'/>\n</trkseg></trk>\n"
        "<wpt lat=\"5O.5\" lon=\"14.8\"><name>bad</name></wpt>\n"
        "</gpx>\n<wpt lat=\"50.6\" lon=\"14.9\"></wpt>\n";
    const std::vector<GeoRecord> r = CutGpxRecords(text, DbfCodePage::Utf8);
    // The five records are two waypoints, two track points and the waypoint whose latitude holds a
    // letter O. The waypoint after the closing gpx tag is not read.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].Name, "A & B");
    // The comment comes first and the description follows it in parentheses.
    EXPECT_EQ(r[0].Description, "a (b)");
    EXPECT_FALSE(r[0].HeightRead);
    EXPECT_EQ(r[1].Name, "P\xF8\xED" "bram");  // UTF-8 in the file, Windows-1250 inside
    EXPECT_EQ(r[1].Description, "b");
    EXPECT_EQ(r[1].Height, 312.5L);
    EXPECT_TRUE(r[2].CoordinatesRead);  // attributes in either order
    EXPECT_NEAR(static_cast<double>(r[2].Latitude), 50.3, 1e-12);
    EXPECT_EQ(r[2].Name, "");  // the track's name is no point's name
    // An unreadable ele leaves HeightRead false rather than giving a height of zero.
    EXPECT_FALSE(r[2].HeightRead);
    EXPECT_TRUE(r[3].CoordinatesRead);
    EXPECT_FALSE(r[4].CoordinatesRead);
    EXPECT_EQ(r[4].LogText, "<wpt lat=\"5O.5\" lon=\"14.8\"><name>bad</name></wpt>");
}

TEST(GpxRecords, Cp1250InputAndNumericReferences)
{
    // The raw Windows-1250 byte passes through unchanged. The decimal reference, the hexadecimal
    // reference and &lt; each become one byte.
    const std::string text = "<gpx>\n<wpt lat=\"50\" lon=\"14\"><name>\xE8&#283;&#x161;&lt;</name></wpt>";
    const std::vector<GeoRecord> r = CutGpxRecords(text, DbfCodePage::Cp1250);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Name, "\xE8\xEC\x9A<");
}

// A reference to a character Windows-1250 lacks becomes its nearest ASCII
// sign or "?", never the letter that happens to sit at its low byte.
TEST(XmlUnescape, ReferencesTheCodePageLacks)
{
    struct Case {
        const char* text;
        const char* cp1250;
    };
    const Case cases[] = {
        {"Pe&#241;a", "Pe?a"},            // ñ, not ń (0xF1)
        {"&#216;resund", "?resund"},      // Ø, not Ř (0xD8)
        {"&#xE0;", "?"},                  // à, not ŕ (0xE0)
        {"&#8210;&#8222;x&#8220;", "-„x“"},  // the figure dash to its sign, the quotes held
        {"&#345;&#x10D;", "řč"},
        {"a&#10;b&#13;&#9;c", "a b  c"},  // line breaks and tabs would split the line
    };
    for (const Case& c : cases) {
        // Both paths, the unescape and the conversion from UTF-8, must give the same bytes.
        EXPECT_EQ(XmlUnescape(c.text, false), c.cp1250) << c.text;
        EXPECT_EQ(XmlTextToCp1250(c.text, DbfCodePage::Utf8), c.cp1250) << c.text;
    }
}

TEST(TextLines, EveryLineEnd)
{
    const auto lines = SplitLines("a\r\nb\nc\rd");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], "d");
    // A final line end adds no empty line, but an empty line between two ends is kept: "a\n\n"
    // gives "a" and "".
    EXPECT_EQ(SplitLines("a\n\n").size(), 2u);
}

} // namespace
} // namespace zx::test
