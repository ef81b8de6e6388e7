/*
 * Drives the batch output writers through a memory sink and checks the exact text or rows they
 * produce for each output format. Each test sets the shared conversion, conversionParams, batchRun
 * and settings state of the BatchTest fixture, picks a format and its switched items with the
 * fixture's UseFormat, and then calls a writer. Point wraps the common call, WriteConvertedPoint,
 * with fixed plane coordinates. The cases cover separators and line ends, "~" approximation marks,
 * map series values, protocol layout, headers, rejected records and the GPX and G7T encodings. The
 * file sink's append and buffered-record paths are compared byte for byte with a memory sink given
 * the same calls.
 */
#include "batch/g7t_writer.h"
#include "batch/gpx_writer.h"
#include "batch/output_sink.h"
#include "batch/point_writers.h"
#include "batch/record_text.h"
#include "tests/batch/batch_fixture.h"

#include <gtest/gtest.h>

namespace zx::test {
namespace {

class WritersTest : public BatchTest {
public:
    // Writes one converted point named name at Y 740000.1234 and X 1045000.5678 into a fresh
    // memory sink and returns the sink's text, not its rows. At three decimals the coordinates
    // come out as 740000.123 and 1045000.568.
    std::string Point(const std::string& name = "A")
    {
        MemorySink sink;
        WriteConvertedPoint(sink, sheets, name, 740000.1234L, 1045000.5678L);
        return sink.text;
    }
    // Map sheet lists handed to every write. A test fills the entry of one map series, as with
    // index 15, to get a sheet into the output.
    SheetListArray sheets{};
};

TEST_F(WritersTest, SeparatedLineEndsWithTheSeparatorAndJtskLineDoesNot)
{
    UseFormat(1, {29});
    // Format 1 writes a tab after the last value as well, before CR LF.
    EXPECT_EQ(Point(), "A\t740000.123\t1045000.568\t\r\n");
    conversion.PointHeight = 312.5L;
    UseFormat(2, {}, 3);
    // An empty name is written as "bezejmenný", and the height appears with three decimals.
    EXPECT_EQ(Point(""), "bezejmenný;740000.123;1045000.568;312.500\r\n");
    conversion.PointHeight = -3.0L;
    // In this format a negative height is written as typed, with its sign and no mark.
    EXPECT_EQ(Point(), "A;740000.123;1045000.568;-3.000\r\n");
}

TEST_F(WritersTest, NegativeNormalHeightShowsTheApproximationAndGpxElevationTheValue)
{
    conversion.PointHeight = -1.0L;
    conversion.Wgs84EllipsoidalHeight = 345.25L;
    // With item 30 the typed -1.0 is not written; 300.250 stands in its place with a "~" in front,
    // beside the ellipsoidal height 345.25.
    UseFormat(4, {30});
    EXPECT_EQ(Point(), "A;~300.250;\r\n");
    UseFormat(6);
    // GPX waypoints carry the run's time element, set here to a fixed element so the output is
    // repeatable.
    batchRun.GpxTimeStamp = "<time>t</time>";
    // The elevation is the same 300.25 as above, without a mark and with seven decimals.
    EXPECT_NE(Point().find("<ele>300.2500000</ele>"), std::string::npos);
}

// One rule for "~" (core/height_marks.h): the heights derived through CR2005
// from the typed kind are approximate only where CR2005 does not cover the point.
TEST_F(WritersTest, ApproximationMarksFollowCr2005AndTheTypedHeightKind)
{
    // One row for each pair of CR2005 coverage and typed height kind, with the marks expected on
    // the ellipsoidal values (the geocentric X among them) and on the normal values.
    struct Case {
        bool insideCr2005, normalInput;
        bool ellipsoidalMark, normalMark;
    };
    // Inside CR2005 nothing is marked. Outside it, a typed normal height marks the ellipsoidal and
    // geocentric values, and a typed ellipsoidal height marks the normal ones.
    const Case cases[] = {
        {true, true, false, false},
        {true, false, false, false},
        {false, true, true, false},
        {false, false, false, true},
    };
    // Every output format that writes heights: protocol, separated, fixed, CSV, spreadsheet.
    const int formats[] = {0, 1, 3, 4, 8};
    for (const Case& c : cases) {
        for (int format : formats) {
            SCOPED_TRACE(testing::Message() << "inside " << c.insideCr2005 << " normal " << c.normalInput
                                            << " format " << format);
            // Each pass starts from reset state, so nothing from the previous case or format
            // carries over.
            ResetAll();
            // 44.5 gives a quasigeoid height inside CR2005; 999999.0 is the value this test uses
            // for a point outside it.
            conversion.QuasigeoidCr2005 = c.insideCr2005 ? 44.5L : 999999.0L;
            conversion.QuasigeoidEgg97 = 999999.0L;  // no EGG97 model: it takes nothing from the heights
            conversion.Heights.Normal = c.normalInput;
            // Each value is distinct, so each can be found by its own text: 1603.200 and 1603.300
            // on the normal side and 1647.700 on the ellipsoidal side.
            conversion.PointHeight = 1603.2L;
            conversion.EvrsNrHeight = 1603.3L;
            conversion.Wgs84EllipsoidalHeight = 1647.7L;
            conversion.InputEcho.Kind = 1;
            // The geocentric X text has leading spaces, as the main window gives it, so the mark
            // check has to skip spaces.
            conversion.GeocentricXyz[3].XText = "  3900000.000";
            conversionParams.EllipsoidalHeightsBox = true;
            // Items 37, 41, 30 and 61 are switched on so that every checked value reaches the
            // output.
            UseFormat(format, {37, 41, 30, 61});
            MemorySink sink;
            WriteConvertedPoint(sink, sheets, "A", 740000.0L, 1045000.0L);
            std::string text = sink.text;
            // Spreadsheet output goes into rows, not text. Joining the cells with "|" lets the
            // same search cover format 8.
            for (const auto& row : sink.rows)
                for (const std::string& cell : row)
                    text += cell + "|";
            // Finds the first occurrence of value, steps back over spaces and reports whether a
            // "~" stands right before it. For "~  3900000.000" it skips two spaces and finds the
            // mark. A missing value fails the test and counts as unmarked.
            const auto marked = [&text](const std::string& value) {
                const std::size_t at = text.find(value);
                EXPECT_NE(at, std::string::npos) << value << " in " << text;
                if (at == std::string::npos)
                    return false;
                std::size_t before = at;
                while (before > 0 && text[before - 1] == ' ')
                    --before;
                return before > 0 && text[before - 1] == '~';
            };
            EXPECT_EQ(marked("1647.700"), c.ellipsoidalMark);
            EXPECT_EQ(marked("3900000.000"), c.ellipsoidalMark);
            EXPECT_EQ(marked("1603.200"), c.normalMark);
            EXPECT_EQ(marked("1603.300"), c.normalMark);
        }
    }
}

TEST_F(WritersTest, SingleResultTextsMarkedByTheMainWindowAreMarkedOnce)
{
    // Outside CR2005 with a typed normal height the geocentric X gets a mark, and the text from
    // the main window already starts with "~".
    conversion.QuasigeoidCr2005 = 999999.0L;
    conversion.Heights.Normal = true;
    conversion.GeocentricXyz[3].XText = "~  3900000.000";
    UseFormat(4, {41});
    // The result has one "~" right before the number: the existing mark is not doubled, and the
    // spaces after it are gone.
    EXPECT_EQ(Point().substr(0, 15), "A;~3900000.000;");
    conversion.QuasigeoidCr2005 = 44.5L;
    // Inside CR2005 the same marked text comes out without its "~".
    EXPECT_EQ(Point().substr(0, 14), "A;3900000.000;");
}

TEST_F(WritersTest, MapSeriesValuesWithAndWithoutSheet)
{
    settings.MapCoordMethod = 1;
    // One sheet in series 15. In the output the name loses its first four characters, and 12.345
    // and 1.5 come out with two decimals, as 12.35 and 1.50.
    sheets[15].Count = 1;
    sheets[15].Names[1] = "GustXYZ-12";
    sheets[15].Z1[1] = 12.345L;
    sheets[15].J1[1] = 1.5L;
    UseFormat(1, {15});  // the box switches 15 and 16
    // The Svatý Štěpán table has no sheet corners: no sheet does not mean outside its maps.
    EXPECT_EQ(Point(), "A\tXYZ-12\t12.35\t1.50\tbez souřadnic rohů\t------\t------\t\r\n");
    UseFormat(1, {1});
    // Series 1 has no sheet filled here, so the point reads as outside the maps, followed by two
    // dash groups.
    EXPECT_EQ(Point(), "A\tmimo rozsah map\t------\t------\t\r\n");
    UseFormat(3, {16});
    // A fixed-width line needs a name width, and its dash groups are seven characters long.
    conversionParams.PointNameMaxLength = 20;
    const std::string line = Point();
    EXPECT_NE(line.find("bez souřadnic rohů"), std::string::npos);
    EXPECT_NE(line.find("-------"), std::string::npos);
}

TEST_F(WritersTest, ProtocolWritesEveryItemAtItsPlace)
{
    conversion.UtmEast = 1.0L;
    conversion.UtmZoneText = "33U";
    // Items 29, 34 and 33 are switched on; the protocol places them by the item order, not by the
    // order listed here.
    UseFormat(0, {29, 34, 33});
    batchRun.PointDescription = "popis";
    const std::string text = Point();
    const auto utm = text.find("UTM:  Y [m]=");
    const auto zone33 = text.find("UTM - zóna 33:  Y [m]=");
    const auto jtsk = text.find("S-JTSK:  Y [m]=     740000.123   X [m]=    1045000.568");
    ASSERT_NE(utm, std::string::npos);
    ASSERT_NE(zone33, std::string::npos);
    ASSERT_NE(jtsk, std::string::npos);
    EXPECT_LT(jtsk, utm);  // default order: 29, ..., 33, 34
    EXPECT_LT(utm, zone33);
    // The record opens with the name line and then the description line taken from the run.
    EXPECT_EQ(text.substr(0, 29), "Název bodu: A\r\nPopis: popis\r\n");
    // It closes with a line of 80 dashes and an empty line: 80 + 2 + 2 gives the last 84 bytes.
    EXPECT_EQ(text.substr(text.size() - 84), std::string(80, '-') + "\r\n\r\n");
}

TEST_F(WritersTest, HeaderDependsOnFormatAppendAndNoRepeatHeader)
{
    struct Case {
        int format;
        bool append, noRepeat, header;
    };
    // Format 1 writes a header unless it appends with NoRepeatHeader set. Format 2 skips it on
    // append, formats 6 and 7 skip it on append and 7 writes it otherwise, and formats 0 and 5
    // write none in these cases.
    const Case cases[] = {
        {1, false, true, true}, {1, true, true, false}, {1, true, false, true}, {4, true, false, true},
        {3, true, false, true}, {2, false, true, true}, {2, true, false, false}, {6, true, false, false},
        {7, true, false, false}, {7, false, false, true}, {0, false, false, false}, {5, false, false, false},
    };
    // Each case sets all three inputs the header depends on, so no case relies on what the one
    // before left.
    for (const Case& c : cases) {
        UseFormat(c.format, {29});
        batchRun.BatchAppend = c.append;
        settings.NoRepeatHeader = c.noRepeat;
        MemorySink sink;
        WriteOutputHeader(sink);
        // Only whether any text came out is checked, not its content.
        EXPECT_EQ(!sink.text.empty(), c.header) << c.format << c.append << c.noRepeat;
    }
}

TEST_F(WritersTest, HeadersFollowTheColumnTableAndTheOrder)
{
    UseFormat(1, {37, 29});
    conversionParams.OutputEllipsoidalHeights = true;
    // Item 29 gives the two S-JTSK columns and item 37 the WGS84 ones, with a third column once
    // OutputEllipsoidalHeights is set. Columns follow the item order, not the switch list, and
    // each name is followed by a tab.
    EXPECT_EQ(SeparatedHeaderLine(),
              "Název bodu\tY-JTSK [m]\tX-JTSK [m]\tZem. šířka (WGS84)\tZem. délka (WGS84)\tEl. výška (WGS84) [m]\t");
    MoveOutputItem(conversionParams.OutputItemOrder, 7, 1);  // WGS84 geographic first
    EXPECT_EQ(ExcelHeaderCells(), (std::vector<std::string>{"Název bodu", "Zem. šířka (WGS84)", "Zem. délka (WGS84)",
                                                            "El. výška (WGS84) [m]", "Y-JTSK [m]", "X-JTSK [m]"}));
    conversionParams.PointNameMaxLength = 20;
    // With a name width of 20 the name column is 23 characters wide, "Název bodu" plus 13 spaces.
    // The next 21 characters hold the first WGS84 column name padded with spaces.
    EXPECT_EQ(FixedHeaderLine().substr(0, 23 + 21), "Název bodu" + std::string(13, ' ') + "Zem. šířka (WGS84)   ");
}

TEST_F(WritersTest, RejectedRecordLinesPerFormat)
{
    struct Case {
        int format;
        RejectStyle style;
        std::string text;
        std::size_t rows;
    };
    // The protocol form has the name line, the reason line and the same closing as a converted
    // point.
    const std::string protocol = "Název bodu: R\r\nNeplatné vstupní hodnoty\r\n" + std::string(80, '-') + "\r\n\r\n";
    // Separated output puts the name before the reason, the user format style puts only a space
    // before it, formats 5 and 6 write nothing, and format 8 adds one row instead of text.
    const Case cases[] = {
        {1, RejectStyle::Named, "R Neplatné vstupní hodnoty\r\n", 0},
        {3, RejectStyle::UserFormat, " Neplatné vstupní hodnoty\r\n", 0},
        {0, RejectStyle::Named, protocol, 0},
        {7, RejectStyle::Named, protocol, 0},
        {6, RejectStyle::Named, "", 0},
        {5, RejectStyle::Named, "", 0},
        {8, RejectStyle::Named, "", 1},
    };
    for (const Case& c : cases) {
        // Only the format changes between cases; the reject style comes from the case.
        conversionParams.OutputFormat = c.format;
        MemorySink sink;
        WriteRejectedRecord(sink, "R", c.style);
        EXPECT_EQ(sink.text, c.text) << c.format;
        EXPECT_EQ(sink.rows.size(), c.rows) << c.format;
    }
}

TEST_F(WritersTest, GpxTextsEscapedAndEncoded)
{
    GpxWaypoint w;
    w.Latitude = 50.1L;
    w.Longitude = 14.4L;
    w.Name = "Žďár & <spol>";
    const auto utf8 = GpxWaypointLines(w, GpxEncodingKind::Utf8, "<time>t</time>");
    // Coordinates are written with nine decimals in the opening wpt tag.
    EXPECT_EQ(utf8[0], "<wpt lat=\"50.100000000\" lon=\"14.400000000\">");
    // Index 3 holds the name. In UTF-8 the letters become multi-byte sequences, and &, < and >
    // become entities.
    EXPECT_EQ(utf8[3], "<name>\xC5\xBD\xC4\x8F\xC3\xA1r &amp; &lt;spol&gt;</name>");
    const auto cp1250 = GpxWaypointLines(w, GpxEncodingKind::Cp1250, "<time>t</time>");
    // Cp1250 keeps the letters as single bytes; only the escaping applies.
    EXPECT_EQ(cp1250[3], "<name>Žďár &amp; &lt;spol&gt;</name>");
}

TEST_F(WritersTest, TimeStampsAreUtc)
{
    const UtcTime t = UtcTimeOf(1700000000);  // 2023-11-14 22:13:20 UTC, a Tuesday
    // GPX uses the ISO 8601 form with a trailing Z. G7T uses a day-name text form, and the second
    // line of its header puts a "#" before that form and "GMT" after it.
    EXPECT_EQ(GpxTimeElement(t), "<time>2023-11-14T22:13:20Z</time>");
    EXPECT_EQ(G7tDateText(t), "Tue Nov 14 22:13:20 2023");
    EXPECT_EQ(G7tHeaderLines(t)[1], "#Tue Nov 14 22:13:20 2023 GMT");
}

TEST_F(WritersTest, G7tWaypointColumnsMatchTheReader)
{
    G7tWaypoint w;
    w.Latitude = 50.1L;
    w.Longitude = 14.41L;
    w.Height = 312.5L;
    w.Name = "Velmi dlouhý název bodu";
    w.Description = "popis";
    const auto lines = G7tWaypointLines(w, UtcTimeOf(1700000000));
    ASSERT_EQ(lines.size(), 5u);
    // The W line cuts the name to 16 characters. 50.1 degrees is written as N50 06 00.00 (0.1 × 60
    // = 6 minutes), and 14.41 as E014 24 36.00 (0.41 × 60 = 24.6 minutes, 0.6 × 60 = 36 seconds).
    EXPECT_EQ(lines[0].substr(0, 46), "W  Velmi dlouhý názN50 06 00.00 E014 24 36.00 ");
    // The description starts at column 71 of the W line.
    EXPECT_EQ(lines[0].substr(71, 5), "popis");
    // The cA line carries the full, uncut name followed by empty fields.
    EXPECT_EQ(lines[1], "cA    Velmi dlouhý název bodu|||||");
    // The cC line starts with the height at three decimals.
    EXPECT_EQ(lines[3].substr(0, 19), "cC    312.500|1e25|");
}

TEST_F(WritersTest, AppendingToGpxCutsOnlyTheClosingTag)
{
    // The existing file ends its last waypoint line with the closing tag and a line break.
    const std::string file = Write("a.gpx", "<gpx>\r\n<wpt lat=\"1\" lon=\"2\"></wpt></gpx>\r\n");
    TextFileSink sink;
    // Opening for append cuts the closing tag from the last line and keeps the rest of that line;
    // the new lines follow on a line of their own.
    ASSERT_TRUE(sink.OpenGpxForAppend(file));
    sink.Line("<wpt lat=\"3\" lon=\"4\"></wpt>");
    sink.Line("</gpx>");
    // The file's bytes are checked only after Commit has succeeded.
    ASSERT_TRUE(sink.Commit());
    EXPECT_EQ(ReadFileBytes(file), "<gpx>\r\n<wpt lat=\"1\" lon=\"2\"></wpt>\r\n<wpt lat=\"3\" lon=\"4\"></wpt>\r\n</gpx>\r\n");
}

// Records built in the file sink's own buffer, between lines and raw bytes,
// across many of its write pieces and with one record larger than a piece:
// the file holds exactly what a memory sink is given by the same calls.
TEST_F(WritersTest, RecordsBuiltInTheSinksBufferReachTheFileWhole)
{
    // The file already holds "old"; Open with false has to replace it, because the file must equal
    // the memory text exactly.
    const std::string file = Write("records.txt", "old");
    TextFileSink fileSink;
    ASSERT_TRUE(fileSink.Open(file, false));
    MemorySink memorySink;
    // Both sinks get the same calls: 400 plain lines, each followed by a record built in the
    // sink's own space and, on every 50th pass, raw bytes.
    const auto writeAll = [](OutputSink& sink) {
        for (int k = 0; k < 400; ++k) {
            sink.Line("line " + std::to_string(k));
            // BeginRecord hands out the sink's buffer and a start offset. RecordText writes from
            // there, and its End result is what EndRecord takes to close the record.
            const OutputSink::RecordSpace space = sink.BeginRecord();
            RecordText record(space.buffer, space.start);
            // Records hold 20 to 56 pieces; the one for k = 150 has 20000, more than one write
            // piece of the file sink.
            const int pieces = k == 150 ? 20000 : 20 + k % 37;
            for (int i = 0; i < pieces; ++i) {
                record.Put("Z[mm]=");
                // Each number is k + i / 8 in a width of 9 with three decimals, so k = 149 and i =
                // 8 give "  150.000".
                record.Number(static_cast<long double>(k) + i / 8.0L, 9, 3);
                // A line break follows every fifth piece, starting with the first.
                record.Put(i % 5 ? "" : "\r\n");
            }
            sink.EndRecord(record.End());
            if (k % 50 == 0)
                sink.Raw("\xEF\xBB\xBF");
        }
    };
    writeAll(fileSink);
    writeAll(memorySink);
    ASSERT_TRUE(fileSink.Commit());
    const std::string written = ReadFileBytes(file);
    // Over 500000 bytes shows the writes spread across many pieces.
    EXPECT_GT(written.size(), 500000u);
    EXPECT_TRUE(written == memorySink.text) << "the file differs from the calls' bytes";
    // This text comes from k = 149: i = 8 gives 150.000 with no break after it, and i = 9 gives
    // 150.125.
    EXPECT_NE(memorySink.text.find("  150.000Z[mm]=  150.125"), std::string::npos);
}

} // namespace
} // namespace zx::test
