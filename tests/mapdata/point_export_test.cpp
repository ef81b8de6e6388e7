// The basic layer written as GPX (waypoints or one track, either encoding)
// or G7T and read back: by our GPX reader, by xmllint and by gpsbabel.
#include "tests/mapdata/store_fixture.h"

#include "core/text_conversion.h"
#include "mapdata/point_export.h"
#include "mapdata/point_files.h"
#include "tests/support/command_output.h"
#include "tests/support/temp_dir.h"

#include <sstream>

namespace zx::test {
namespace {

// A fixed time handed to every writer, so the written text does not depend on the clock when the
// test runs.
const UtcTime kTime = UtcTimeOf(1700000000);

class ExportTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // This point carries "&", "<" and quotes in its texts, so the writer's escaping is checked
        // in both the comment and the description.
        Add("Kříž & spol.", 50.0870000L, 14.4210000L, 235.5L, "<roh>", "\"Staré\" město");
        // An unnamed point with height 0, which checks the default name and the leaving out of the
        // elevation line.
        Add("", 50.7360278L, 15.7397500L, 0.0L, "", "");
        Add("neplatný", 49.0L, 15.0L, 400.0L, "", "");
        // Indices start at 1, so index 3 is "neplatný"; as an inactive point, the exports are
        // expected to leave it out.
        store->UserPoints[3].Active = false;
        Add("Říp", 50.3866667L, 14.3013889L, 456.0L, "hora", "");
        // List order: Říp first.
        store->UserPointOrder = {};
        // List positions hold store indices: Říp, Kříž, the unnamed point, then the inactive one.
        // This is the order the exports must follow.
        const std::int32_t order[] = {4, 1, 2, 3};
        for (int i = 0; i < 4; ++i)
            store->UserPointOrder[static_cast<std::size_t>(i)] = order[i];
    }
    // The point is given geodetic coordinates only. cmt goes to Description, which GPX writes as
    // its comment, and desc goes to ExtraDescription.
    void Add(const char* name, long double lat, long double lon, long double h, const char* cmt, const char* desc)
    {
        JTSKUser u;
        u.Name = name;
        u.Latitude = lat;
        u.Longitude = lon;
        u.Height = h;
        u.Description = cmt;
        u.ExtraDescription = desc;
        AddUserPoint(*store, u);
    }
    // Writes into memory. The fifth argument stays false here; only the append test sets it, when
    // it appends to an existing file.
    std::string Gpx(GpxEncodingKind encoding, bool track)
    {
        MemorySink sink;
        WriteUserPointsGpx(sink, *store, encoding, track, false, kTime);
        return sink.text;
    }
};

TEST_F(ExportTest, GpxRoundTripsInBothEncodings)
{
    for (const auto encoding : {GpxEncodingKind::Utf8, GpxEncodingKind::Cp1250}) {
        for (const bool track : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(encoding)) + (track ? " track" : " waypoints"));
            const std::string text = Gpx(encoding, track);
            // Only the UTF-8 output begins with a byte-order mark.
            EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0) == 0, encoding == GpxEncodingKind::Utf8);
            PointFileContent back;
            ASSERT_TRUE(ReadGpxPoints(text, back));
            EXPECT_EQ(back.IsTrack, track);
            ASSERT_EQ(back.Points.size(), 3u);  // the inactive point is left out
            const FilePoint& rip = back.Points[0];
            EXPECT_EQ(rip.Name, "Říp");
            EXPECT_EQ(rip.Description, "hora");
            EXPECT_EQ(rip.Height, 456.0L);
            const FilePoint& kriz = back.Points[1];
            EXPECT_EQ(kriz.Name, "Kříž & spol.");
            EXPECT_EQ(kriz.Description, "<roh>");
            EXPECT_EQ(kriz.ExtraDescription, "\"Staré\" město");
            EXPECT_NEAR(static_cast<double>(kriz.Latitude), 50.087, 1e-9);
            EXPECT_NEAR(static_cast<double>(kriz.Longitude), 14.421, 1e-9);
            EXPECT_NEAR(static_cast<double>(kriz.Height), 235.5, 1e-7);
            // The unnamed point comes back under a default name, and its zero height stays 0.
            EXPECT_EQ(back.Points[2].Name, "bezejmenný");
            EXPECT_EQ(back.Points[2].Height, 0.0L);
        }
    }
    const std::string waypoints = Gpx(GpxEncodingKind::Utf8, false);
    // Header 3 lines, two points of 9, the point without a height 8 (no
    // elevation line), the closing tag.
    EXPECT_EQ(std::count(waypoints.begin(), waypoints.end(), '\n'), 3 + 9 + 9 + 8 + 1);
    const std::string route = Gpx(GpxEncodingKind::Utf8, true);
    // The track is named "Trasa" and every line ends in CR LF. The next check also expects an
    // empty line before "</trkseg>".
    EXPECT_NE(route.find("<trk>\r\n<name>Trasa</name>\r\n<trkseg>\r\n<trkpt"), std::string::npos);
    EXPECT_NE(route.find("</trkpt>\r\n\r\n</trkseg>\r\n</trk>\r\n</gpx>\r\n"), std::string::npos);
}

TEST_F(ExportTest, XmllintAndGpsbabelReadOurGpx)
{
    TempDir dir;
    for (const auto encoding : {GpxEncodingKind::Utf8, GpxEncodingKind::Cp1250}) {
        const auto file = dir.file(encoding == GpxEncodingKind::Utf8 ? "utf8.gpx" : "cp1250.gpx");
        WriteFileBytes(file, Gpx(encoding, false));
        // The shell prints "ok" only when xmllint exits with success. Its messages go into the
        // same output, so any complaint fails the comparison.
        EXPECT_EQ(CommandOutput("xmllint --noout '" + file.string() + "' 2>&1 && echo ok"), "ok\n");
        // gpsbabel's list: position, name, altitude, comment and description of each point, in UTF-8.
        const std::string list = CommandOutput("gpsbabel -i gpx -f '" + file.string() + "' -o unicsv -F - 2>&1");
        // gpsbabel prints UTF-8 for both input encodings, so the literals are converted and each
        // encoding must give the same list.
        EXPECT_NE(list.find(Cp1250ToUtf8("1,50.386667,14.301389,\"Říp\",456.0,\"hora\",,")), std::string::npos)
            << list;
        // CSV doubles the quotes inside the quoted extra description.
        EXPECT_NE(list.find(Cp1250ToUtf8("2,50.087000,14.421000,\"Kříž & spol.\",235.5,\"<roh>\",\"\"\"Staré\"\" město\"")),
                  std::string::npos)
            << list;
    }
}

TEST_F(ExportTest, AppendingToAOneLineGpxKeepsItsPoints)
{
    TempDir dir;
    const auto file = dir.file("one.gpx");
    // The whole file sits on one line with no line end, so the appender must find the closing tag
    // inside a line.
    WriteFileBytes(file, "<?xml version=\"1.0\" encoding=\"windows-1250\"?><gpx version=\"1.1\"><wpt lat=\"49.5\" "
                         "lon=\"16.5\"><name>Starý</name></wpt></gpx>");
    TextFileSink sink;
    ASSERT_TRUE(sink.OpenGpxForAppend(file.string()));
    WriteUserPointsGpx(sink, *store, GpxEncodingKind::Cp1250, false, true, kTime);
    ASSERT_TRUE(sink.Commit());
    const std::string text = ReadFileBytes(file);
    // The first and last "</gpx>" are the same, so only one closing tag is left.
    EXPECT_EQ(text.find("</gpx>"), text.rfind("</gpx>"));
    PointFileContent back;
    ASSERT_TRUE(ReadGpxPoints(text, back));
    // The old point stays first, followed by the three active points in list order.
    ASSERT_EQ(back.Points.size(), 4u);
    EXPECT_EQ(back.Points[0].Name, "Starý");
    EXPECT_EQ(back.Points[1].Name, "Říp");
    EXPECT_EQ(CommandOutput("xmllint --noout '" + file.string() + "' 2>&1 && echo ok"), "ok\n");
}

TEST_F(ExportTest, G7tWaypoints)
{
    store->UserPoints[4].Name = "Velmi dlouhý název bodu";
    store->UserPoints[4].Description = std::string(60, 'p');
    store->UserPoints[1].ExtraDescription = "doplněk";
    MemorySink sink;
    WriteUserPointsG7t(sink, *store, false, kTime);
    std::istringstream in(sink.text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, line.size() - 1));
    // There are 10 header lines and then 5 lines for each of the 3 active points: Říp at 10, Kříž
    // at 15 and the unnamed point at 20.
    ASSERT_EQ(lines.size(), 10u + 3 * 5);
    EXPECT_EQ(lines[0], "Version 2:G7T");
    // Říp: the name cut in the "W" line, whole in "cA"; a long comment unpadded.
    EXPECT_EQ(lines[10].substr(0, 20), "W  Velmi dlouhý názN");
    EXPECT_NE(lines[10].find(" " + std::string(60, 'p') + " ^   18^"), std::string::npos);
    EXPECT_EQ(lines[11], "cA    Velmi dlouhý název bodu|||||");
    // Kříž: description and extra description in one comment.
    EXPECT_NE(lines[15].find(" <roh> (doplněk)"), std::string::npos);
    // The unnamed point without a height.
    EXPECT_EQ(lines[20].substr(0, 19), "W  Waypoint        ");
    // In G7T the unnamed point is called "Waypoint", not the GPX default name.
    EXPECT_EQ(lines[21], "cA    Waypoint|||||");
    EXPECT_EQ(lines[23].substr(0, 11), "cC    0.000");
}

} // namespace
} // namespace zx::test
