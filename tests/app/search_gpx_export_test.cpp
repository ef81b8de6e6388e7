/*
 * Tests exporting search results to GPX through ExportSearchResultsGpx, which asks for an encoding
 * in a message box answered by the test platform. SetUp fills the shared searchState with two
 * place-name rows whose texts mix Czech letters with XML special characters. Each test sets
 * ResultKind, queues the box's answers, exports into a temporary folder and reads the file back.
 * Validity is checked by running xmllint and gpsbabel as external commands, so both must be on the
 * path. An empty string from the export means success; on failure it returns the message text.
 */
#include "app/search_window_install.h"

#include "batch/batch_run.h"
#include "core/text_conversion.h"
#include "core/whole_file.h"
#include "online/search_stores.h"
#include "tests/support/command_output.h"
#include "tests/support/conversion_reset.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// Each test gets a fresh temporary folder and platform as members, while the global search and
// batch states are cleared in SetUp and TearDown.
class SearchGpxExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ResetConversionStates();
        searchState = {};
        // ResultKind picks which row list the export reads: Geonames rows by default here, and the
        // OSM and cadastral tests switch it.
        searchState.ResultKind = kGeonamesKind;
        // Czech letters and the XML special characters in every text.
        searchState.Geonames.Rows = {
            {"1", 1043100.25L, 745000.5L, {}, "Bílá Hora & <Žižkov>", "vrch", "Praha \"1\""},
            {"Z", 993683.272L, 814757.322L, {}, "Ahníkov (Hagensdorf)", "zaniklá osada", "okres Chomutov"}};
    }
    void TearDown() override
    {
        searchState = {};
        // batchRun is cleared because the export keeps the chosen encoding in
        // batchRun.GpxEncoding, which the closed-box test relies on.
        batchRun = {};
    }

    test::TempDir dir;
    test::FakePlatform platform;
};

TEST_F(SearchGpxExport, BothEncodingsAreValidGpxThatReadsBackWithItsLetters)
{
    // Buttons 0 and 1 are the encoding box's two answers. The file from button 1 must start with
    // the UTF-8 byte order mark, and the file from button 0 must not.
    for (const int button : {0, 1}) {
        SCOPED_TRACE(button);
        const std::filesystem::path file = dir.path() / (button == 0 ? "cp1250.gpx" : "utf8.gpx");
        // The platform answers the next message box with this button index.
        platform.messageBox.answers = {button};
        ASSERT_EQ(ExportSearchResultsGpx(file), "");
        // xmllint prints nothing for a well-formed file, so any output at all is a parse error.
        EXPECT_EQ(test::CommandOutput("xmllint --noout '" + file.string() + "' 2>&1"), "");
        // gpsbabel reads the same two points, with the names' letters intact.
        const std::string csv =
            test::CommandOutput("gpsbabel -i gpx -f '" + file.string() + "' -o unicsv,utf8 -F - 2>/dev/null");
        // gpsbabel is asked for UTF-8 output, so the first row's name must come back spelled in
        // UTF-8 whichever encoding the file uses.
        EXPECT_NE(csv.find("B\xC3\xADl\xC3\xA1 Hora & <\xC5\xBDi\xC5\xBEkov>"), std::string::npos) << csv;
        EXPECT_NE(csv.find("Ahn\xC3\xADkov (Hagensdorf)"), std::string::npos) << csv;
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(file, bytes));
        EXPECT_EQ(bytes.starts_with("\xEF\xBB\xBF"), button == 1);
        // The comment joins the row's two texts as type (region), with its quotes escaped as
        // &quot;.
        EXPECT_NE(bytes.find("<cmt>vrch (Praha &quot;1&quot;)</cmt>"), std::string::npos);
        // Each waypoint carries a time element ending in the Z suffix.
        EXPECT_NE(bytes.find("Z</time>"), std::string::npos);
    }
}

// Esc or the close box on "Formát výstupu" ends the box and keeps the
// encoding chosen before.
TEST_F(SearchGpxExport, TheEncodingQuestionClosedKeepsThePreviousEncoding)
{
    // The stored encodings 1 and 2 differ from the button indexes; only 2 gives the byte order
    // mark, as checked at the end.
    for (const int previous : {1, 2}) {
        SCOPED_TRACE(previous);
        batchRun.GpxEncoding = previous;
        platform.messageBox.shown.clear();
        platform.messageBox.answers = {};  // closed
        const std::filesystem::path file = dir.path() / ("closed" + std::to_string(previous) + ".gpx");
        ASSERT_EQ(ExportSearchResultsGpx(file), "");
        // Exactly one box must appear, the encoding question.
        ASSERT_EQ(platform.messageBox.shown.size(), 1u);
        const int cancel = platform.messageBox.shown[0].cancelButton;
        // Closing must map onto one of the two buttons; any other cancel index means the box has
        // no closed answer.
        EXPECT_TRUE(cancel == 0 || cancel == 1) << "the box cannot be closed";
        // A closed box must leave the stored encoding as it was, and the file must follow it.
        EXPECT_EQ(batchRun.GpxEncoding, previous);
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(file, bytes));
        EXPECT_EQ(bytes.starts_with("\xEF\xBB\xBF"), previous == 2);
    }
}

// A waypoint of a search result: coordinates with 7 decimals, no elevation
// line, and an unnamed place as "bezejmenný".
TEST_F(SearchGpxExport, WaypointHasSevenDecimalsNoElevationAndAnUnnamedPlaceGetsAName)
{
    // OSM places hold their own latitude and longitude instead of the plane coordinates of the
    // Geonames rows.
    searchState.ResultKind = kOsmKind;
    OsmPlace place;
    // 50.08700006 rounds to 50.0870001 at seven decimals, and 9.421 is padded to 9.4210000.
    place.Latitude = 50.08700006L;
    place.Longitude = 9.421L;
    place.Class = "place";
    place.Type = "hamlet";
    searchState.Osm.Places = {place};
    const std::filesystem::path file = dir.path() / "osm.gpx";
    platform.messageBox.answers = {0};
    ASSERT_EQ(ExportSearchResultsGpx(file), "");
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(file, bytes));
    const std::size_t start = bytes.find("<wpt");
    ASSERT_NE(start, std::string::npos);
    const std::size_t time = bytes.find("<time>", start);
    ASSERT_NE(time, std::string::npos);
    // The one-digit longitude is led by a blank to the width of a two-digit one, and the line ends
    // in CR LF.
    EXPECT_EQ(bytes.substr(start, time - start), "<wpt lat=\"50.0870001\" lon=\" 9.4210000\">\r\n");
    EXPECT_EQ(bytes.find("<ele>"), std::string::npos);
    // A place with no name is written as bezejmenný, and its comment is class/type.
    EXPECT_NE(bytes.find("Z</time>\r\n<name>bezejmenný</name>\r\n<cmt>place/hamlet</cmt>"), std::string::npos);
    EXPECT_EQ(test::CommandOutput("xmllint --noout '" + file.string() + "' 2>&1"), "");
}

TEST_F(SearchGpxExport, CadastralAreasGiveTheFrameOnlyAndAFailedWriteLeavesNoFile)
{
    // The test expects cadastral area rows to give no waypoint: two default rows yield only the
    // GPX frame.
    searchState.ResultKind = kCadastralAreaKind;
    searchState.CadastralAreas.Rows.resize(2);
    const std::filesystem::path file = dir.path() / "areas.gpx";
    platform.messageBox.answers = {1};
    ASSERT_EQ(ExportSearchResultsGpx(file), "");
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(file, bytes));
    EXPECT_EQ(bytes.find("<wpt"), std::string::npos);
    EXPECT_NE(bytes.find("</gpx>"), std::string::npos);

    // The parent folder doesn't exist, so the write fails. The message names only the file's last
    // path part, and no partial file may remain.
    const std::filesystem::path missing = dir.path() / "no-such-folder" / "x.gpx";
    platform.messageBox.answers = {1};
    EXPECT_EQ(ExportSearchResultsGpx(missing), "Soubor vyhledaných dat x.gpx nelze zapsat");
    EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace
} // namespace zx
