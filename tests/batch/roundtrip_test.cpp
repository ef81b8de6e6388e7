// Whole runs to every output format, checked against golden files, read back
// by the program's own readers and by the tools of other programs.

#include "tests/batch/batch_fixture.h"
#include "tests/support/command_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zx::test {
namespace {

namespace fs = std::filesystem;

// Root of the fixtures; points.zmx and the golden folder lie under it.
const std::string kData = ZX_TEST_DATA_DIR;

struct JtskPointLine {
    std::string name;
    double y = 0, x = 0, h = 0;
};

// The points of a format-2 output with the separator ";".
std::vector<JtskPointLine> JtskLines(const std::string& text)
{
    std::vector<JtskPointLine> points;
    std::istringstream in(text);
    std::string line;
    // The first line is the header and is dropped, so empty text gives no points.
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        // Output lines end in CRLF and getline leaves the CR in place, so it is removed here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> f;
        std::size_t start = 0, semicolon;
        // Every ";" splits the line, so an empty field still counts: "a;;b" gives three fields.
        while ((semicolon = line.find(';', start)) != std::string::npos) {
            f.push_back(line.substr(start, semicolon - start));
            start = semicolon + 1;
        }
        f.push_back(line.substr(start));
        // Only lines with exactly four fields become points; all others are skipped. A four-field
        // line whose number fails to parse throws from std::stod and fails the test.
        if (f.size() == 4)
            points.push_back({f[0], std::stod(f[1]), std::stod(f[2]), std::stod(f[3])});
    }
    return points;
}

class RoundTripTest : public BatchTest {
public:
    // One run; answers: the queued message-box buttons.
    std::string Run(const std::string& input, const std::string& output, std::vector<int> answers = {}, int filter = 3)
    {
        batchRun.BatchInputFile = input;
        batchRun.BatchOutputFile = output;
        batchRun.BatchInputFilterIndex = filter;
        // The queued answers go to this run's message boxes in order. An empty list closes every
        // box, which the encoding test below relies on.
        platform.messageBox.answers = std::move(answers);
        // Cleared so that back() is the last box of this run.
        platform.messageBox.shown.clear();
        EXPECT_TRUE(RunBatch(ui));
        EXPECT_EQ(platform.messageBox.shown.back().text, "Výpočet dokončen") << input;
        return ReadFileBytes(output);
    }
    std::vector<JtskPointLine> Direct()
    {
        // Converts points.zmx to format 2 with separator kind 3, the ";" layout that JtskLines
        // parses. The result is the reference every read-back run is compared with.
        UseFormat(2, {}, 3);
        return JtskLines(Run(kData + "/points.zmx", dir.file("direct.txt").string()));
    }
};

TEST_F(RoundTripTest, GpxWrittenAndReadBackInBothEncodings)
{
    const std::vector<JtskPointLine> direct = Direct();
    ASSERT_EQ(direct.size(), 4u);
    for (int encoding : {0, 1}) {  // button "Windows 1250", "UTF-8"
        UseFormat(6);
        const std::string gpx = dir.file("p" + std::to_string(encoding) + ".gpx").string();
        const std::string text = Run(kData + "/points.zmx", gpx, {encoding});
        // rfind at position 0 works as a starts-with test.
        EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0) == 0, encoding == 1);
        EXPECT_NE(text.find("&amp; spol.</name>"), std::string::npos);
        EXPECT_NE(text.find("<time>2023-11-14T22:13:20Z</time>"), std::string::npos);

        UseFormat(2, {}, 3);
        // The GPX just written is read back to format 2 and must match the direct points within
        // 0.0015 m in Y, X and height.
        const auto back = JtskLines(Run(gpx, dir.file("back.txt").string(), {0}));
        ASSERT_EQ(back.size(), direct.size()) << encoding;
        for (std::size_t i = 0; i < back.size(); ++i) {
            EXPECT_EQ(back[i].name, direct[i].name);
            EXPECT_NEAR(back[i].y, direct[i].y, 0.0015);
            EXPECT_NEAR(back[i].x, direct[i].x, 0.0015);
            EXPECT_NEAR(back[i].h, direct[i].h, 0.0015);
        }
        // The name keeps its ampersand, unescaped, after both encodings.
        EXPECT_EQ(back[0].name, "Příbram & spol.");
    }
}

// Esc or the close box on "Formát výstupu" ends the box (it has a cancel
// button) and keeps the encoding chosen before, in the file as well.
TEST_F(RoundTripTest, TheEncodingQuestionClosedKeepsThePreviousEncoding)
{
    int run = 0;
    // GpxEncoding is 1 or 2 here, and 2 gives a byte-order mark, while the buttons are 0 and 1.
    // The order 1, 2, 1 changes the stored choice in each direction before the box is closed.
    for (const int previous : {1, 2, 1}) {
        SCOPED_TRACE(previous);
        UseFormat(6);
        batchRun.GpxEncoding = previous;
        const std::string gpx = dir.file("closed" + std::to_string(++run) + ".gpx").string();
        const std::string text = Run(kData + "/points.zmx", gpx, {});  // every box closed
        const platform::MessageBoxRequest& asked = platform.messageBox.shown.front();
        ASSERT_EQ(asked.title, "Formát výstupu");
        // cancelButton must name one of the two buttons, so that closing the box has a defined
        // answer.
        EXPECT_TRUE(asked.cancelButton == 0 || asked.cancelButton == 1) << "the box cannot be closed";
        EXPECT_EQ(batchRun.GpxEncoding, previous);
        EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0) == 0, previous == 2);
    }
}

TEST_F(RoundTripTest, GpxAppendKeepsTheFileEncodingAndOneClosingTag)
{
    UseFormat(6);
    // UTF-8 with a byte-order mark although the second line declares windows-1250.
    const std::string gpx = Write("a.gpx", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<gpx encoding=\"windows-1250\">\r\n"
                                           "<wpt lat=\"50\" lon=\"15\"><name>old</name></wpt></gpx>\r\n");
    const std::string text = Run(kData + "/points.zmx", gpx, {1});  // "Přidat záznamy"
    // The byte-order mark wins over the gpx element's attribute. GpxEncoding 2 is UTF-8 with a
    // mark, as the test above shows.
    EXPECT_EQ(batchRun.GpxEncoding, 2);
    // The new waypoints start on the line after the old one.
    EXPECT_NE(text.find("<name>old</name></wpt>\r\n<wpt"), std::string::npos);
    EXPECT_NE(text.find("<name>P\xC5\x99\xC3\xAD" "bram"), std::string::npos);
    // find returns the first "</gpx>", and it must start 8 bytes before the end: six for the tag
    // and two for CRLF. So the old closing tag is gone and exactly one remains.
    EXPECT_EQ(text.find("</gpx>"), text.size() - 8);
}

TEST_F(RoundTripTest, G7tWrittenAndReadBackWithLongNamesAndHeights)
{
    const std::vector<JtskPointLine> direct = Direct();
    UseFormat(7);
    const std::string g7t = dir.file("p.g7t").string();
    const std::string text = Run(kData + "/points.zmx", g7t);
    // The header is checked byte for byte; its second line comes from the fixed clock.
    EXPECT_EQ(text.rfind("Version 2:G7T\r\n#Tue Nov 14 22:13:20 2023 GMT\r\nD WGS-84\r\nM DMS\r\n", 0), 0u);

    UseFormat(2, {}, 3);
    const auto back = JtskLines(Run(g7t, dir.file("back.txt").string(), {0}));
    ASSERT_EQ(back.size(), direct.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].name, direct[i].name);  // names longer than 16 characters come from the "cA" line
        // Two decimals of a second round by at most 0.005", which is about 0.15 m of latitude,
        // well within 0.5 m.
        EXPECT_NEAR(back[i].y, direct[i].y, 0.5);  // seconds with two decimals
        EXPECT_NEAR(back[i].x, direct[i].x, 0.5);
        EXPECT_NEAR(back[i].h, direct[i].h, 0.0015);
    }
    // Reading the written G7T back rejects no line.
    EXPECT_EQ(batchRun.RejectedLineCount, 0);
}

TEST_F(RoundTripTest, OtherProgramsReadTheGpx)
{
    UseFormat(6);
    const std::string gpx = dir.file("o.gpx").string();
    Run(kData + "/points.zmx", gpx, {1});
    // xmllint must find the file well formed and ogrinfo must list its waypoints layer. Both tools
    // must be installed, or the exit status and the listing fail the test.
    EXPECT_EQ(std::system(("xmllint --noout '" + gpx + "' 2>/dev/null").c_str()), 0);
    const std::string listing = test::CommandOutput("ogrinfo -ro -q '" + gpx + "' waypoints 2>&1");
    EXPECT_NE(listing.find("name (String) = P\xC5\x99\xC3\xAD" "bram & spol."), std::string::npos) << listing;
    EXPECT_NE(listing.find("ele (Real) = 1603.2"), std::string::npos) << listing;
    EXPECT_NE(listing.find("time (DateTime) = 2023/11/14 22:13:20+00"), std::string::npos) << listing;
}

TEST_F(RoundTripTest, SpreadsheetReadByOpenpyxl)
{
    UseFormat(8, {29, 30});
    const std::string xlsx = dir.file("o.xlsx").string();
    Run(kData + "/points.zmx", xlsx);
    // openpyxl prints each row with its cells joined by "|", and empty cells print as None.
    const std::string rows = test::CommandOutput("/usr/bin/python3 -c \"import openpyxl,sys; ws=openpyxl.load_workbook(sys.argv[1]).active; "
                                     "[print('|'.join(str(c) for c in r)) for r in ws.iter_rows(values_only=True)]\" '" +
                                     xlsx + "'");
    std::istringstream in(rows);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line))
        lines.push_back(line);
    // The six lines are the header and five rows. Row 4 is the point "mimo", whose message fills
    // the second cell and leaves the coordinate cells empty.
    ASSERT_EQ(lines.size(), 6u) << rows;
    EXPECT_EQ(lines[0], "N\xC3\xA1zev bodu|Y-JTSK [m]|X-JTSK [m]|Nadm. v\xC3\xBD\xC5\xA1ka Bpv [m]");
    EXPECT_EQ(lines[4], "mimo|Neplatn\xC3\xA9 vstupn\xC3\xAD hodnoty|None|None");
    EXPECT_EQ(lines[2].substr(0, 9), "Sn\xC4\x9B\xC5\xBEka|");
}

TEST_F(RoundTripTest, SpreadsheetNumbersAreNumericCellsWithTheTextDecimals)
{
    conversionParams.DmsChosen = true;
    conversionParams.EllipsoidalHeightsBox = true;
    UseFormat(8, {29, 30, 37, 44});
    const std::string xlsx = dir.file("n.xlsx").string();
    Run(kData + "/points.zmx", xlsx);
    // Per cell: the type openpyxl gives and its number format.
    const std::string rows = test::CommandOutput(
        "/usr/bin/python3 -c \"import openpyxl,sys; ws=openpyxl.load_workbook(sys.argv[1]).active; "
        "[print('|'.join(type(c.value).__name__ + ':' + c.number_format for c in r)) for r in ws.iter_rows()]\" '" +
        xlsx + "'");
    std::istringstream in(rows);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line))
        lines.push_back(line);
    // Only the header and the first point's row are checked.
    ASSERT_GE(lines.size(), 3u) << rows;
    // Name, Y, X, Bpv, latitude and longitude (DMS), ellipsoidal height, CR2005.
    EXPECT_EQ(lines[1], "str:General|float:0.000|float:0.000|float:0.000|str:General|str:General|float:0.000|float:0.000")
        << rows;
    EXPECT_EQ(lines[0].find("float"), std::string::npos) << rows;  // the header stays text
}

// Golden outputs: a whole run per case, the clock fixed.  ZX_UPDATE_GOLDEN=1 rewrites them.
// The items chosen do not depend on the geoid models, whose data may come later.
TEST_F(RoundTripTest, GoldenFilesPerFormatSwitchesOrderAndAppend)
{
    struct Case {
        const char* golden;
        int format;
        std::vector<int> items;
        int separatorKind;
        bool moveFirst;  // move the last default item (45) to the front
        bool append, noRepeat, dms;
        int encoding = -1;  // GPX: the button of the encoding question
        bool ellipsoidalHeights = false;
    };
    // Every item but the geoid models, in both angle forms and with the ellipsoidal heights.
    std::vector<int> everyItem;
    // Items 1 to 62 without 43, 44 and 51, which makes 59 items.
    for (int item = 1; item <= 62; ++item)
        if (item != 43 && item != 44 && item != 51)
            everyItem.push_back(item);
    const std::vector<Case> cases = {
        {"protocol.txt", 0, {52, 35, 29, 30, 37, 33, 34, 31, 46, 47, 48, 45, 1, 3, 22}, 1, false, false, true, true},
        {"separated_tab.txt", 1, {29, 30, 37, 38}, 1, false, false, true, true},
        {"separated_blanks_decimal.txt", 1, {29, 37, 36}, 2, true, false, true, false},
        {"jtsk_line.txt", 2, {}, 3, false, false, true, true},
        {"fixed.txt", 3, {29, 30, 33, 5, 45}, 1, false, false, true, true},
        {"csv_append_repeat.csv", 4, {29, 50, 56}, 1, false, true, false, true},
        {"csv_append_norepeat.csv", 4, {29, 50, 56}, 1, false, true, true, true},
        {"jtsk_append.txt", 2, {}, 1, false, true, false, true},
        {"utf8.gpx", 6, {}, 1, false, false, true, true, 1},
        {"cp1250_append.gpx", 6, {}, 1, false, true, true, true, 0},
        {"waypoints.g7t", 7, {}, 1, false, false, true, true},
        {"protocol_every_item.txt", 0, everyItem, 1, false, false, true, false, -1, true},
        {"protocol_every_item_dms.txt", 0, everyItem, 1, false, false, true, true, -1, true},
    };
    // Any value of the variable, even an empty one, switches the test to rewriting.
    const bool update = std::getenv("ZX_UPDATE_GOLDEN") != nullptr;
    for (const Case& c : cases) {
        UseFormat(c.format, c.items, c.separatorKind);
        conversionParams.DmsChosen = c.dms;
        conversionParams.EllipsoidalHeightsBox = c.ellipsoidalHeights;
        // The parameters are confirmed after the angle form and the height switch are set, and
        // before the item order is moved.
        ConfirmConversionParams(conversionParams);
        if (c.moveFirst)
            MoveOutputItem(conversionParams.OutputItemOrder, 62, 1);
        settings.NoRepeatHeader = c.noRepeat;
        const std::string output = dir.file(c.golden).string();
        // The output is removed first so that the first run writes a new file. With append, a
        // second run answers 1, and the golden file holds what both runs wrote.
        fs::remove(output);
        // Only the GPX cases queue an answer, for their encoding question.
        std::string text = Run(kData + "/points.zmx", output, c.encoding >= 0 ? std::vector<int>{c.encoding} : std::vector<int>{});
        if (c.append)
            text = Run(kData + "/points.zmx", output, {1});
        const std::string golden = kData + "/golden/" + c.golden;
        if (update) {
            fs::create_directories(kData + "/golden");
            // When rewriting, the golden file is taken from this run, so the comparison below
            // passes by construction.
            WriteFileBytes(golden, text);
        }
        EXPECT_EQ(text, ReadFileBytes(golden)) << c.golden;
    }
}

} // namespace
} // namespace zx::test
