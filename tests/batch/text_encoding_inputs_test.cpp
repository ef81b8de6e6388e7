// Text inputs as today's tools write them: UTF-8 with and without a
// byte-order mark next to the Windows-1250 of older tools, the same names
// coming out of every run, and outputs other programs read.

#include "batch/gpx_writer.h"
#include "batch/user_format_editor.h"
#include "batch/user_format_reader.h"
#include "core/text_conversion.h"
#include "tests/batch/batch_fixture.h"
#include "tests/support/command_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace zx::test {
namespace {

const std::filesystem::path kText = std::filesystem::path(ZX_TEST_DATA_DIR) / "text";

// The names of text/source.csv, in the program's Windows-1250.
const std::vector<std::string> kNames = {"Sněžka 1", "Příbram & spol.", "Praha – centrum", "<Kóta> 452"};

class TextEncodingInputs : public BatchTest {
protected:
    void SetUp() override
    {
        BatchTest::SetUp();
        InstallShapeAndUserFormatReaders();
        userInputFormat = UserInputFormat{};
    }
    void TearDown() override
    {
        userInputFormat = UserInputFormat{};
        BatchTest::TearDown();
    }

    // A run of a copy of the fixture (of text/ unless a whole path); answers: the queued message-box buttons.
    std::string Run(const std::string& fixture, const std::string& output, std::vector<int> answers = {})
    {
        const std::filesystem::path source =
            std::filesystem::path(fixture).is_absolute() ? std::filesystem::path(fixture) : kText / fixture;
        const std::filesystem::path input = dir.file(source.filename().string());
        std::filesystem::copy_file(source, input, std::filesystem::copy_options::overwrite_existing);
        if (input.extension() == ".csv")
            ConfirmJtskCsvFormat(kCodeHeight, 1, false);
        batchRun.BatchInputFile = input.string();
        batchRun.BatchOutputFile = dir.file(output).string();
        platform.messageBox.answers = std::move(answers);
        EXPECT_TRUE(RunBatch(ui));
        return batchRun.BatchOutputFile;
    }

    static std::vector<std::string> ComputedNames()
    {
        std::vector<std::string> names;
        for (int k = 1; k <= computedPoints.ComputedPointCount; ++k)
            names.push_back(computedPoints.MapPointData[static_cast<std::size_t>(k)].Name);
        return names;
    }
};

TEST_F(TextEncodingInputs, CsvInEveryEncodingGivesTheSameNamesAndPoints)
{
    UseFormat(2, {}, 3);
    std::string first;
    for (const char* fixture : {"points1250.csv", "points_bom.csv", "points_utf8.csv"}) {
        SCOPED_TRACE(fixture);
        const std::string text = ReadFileBytes(Run(fixture, std::string(fixture) + ".txt"));
        EXPECT_EQ(ComputedNames(), kNames);
        EXPECT_EQ(batchRun.RejectedLineCount, 0);
        // Byte for byte the same output, the Windows-1250 of the program's files.
        if (first.empty())
            first = text;
        EXPECT_EQ(text, first);
    }
    EXPECT_NE(first.find("Praha \x96 centrum;"), std::string::npos);
}

TEST_F(TextEncodingInputs, OwnFileSavedAsUtf8ReadsLikeTheOriginal)
{
    UseFormat(2, {}, 3);
    const std::string cp1250 = ReadFileBytes(Run("../points.zmx", "a.txt"));
    const std::vector<std::string> names = ComputedNames();
    const std::string utf8 = ReadFileBytes(Run("points_utf8.zmx", "b.txt"));
    EXPECT_EQ(ComputedNames(), names);
    EXPECT_EQ(names[0], "Příbram & spol.");
    EXPECT_EQ(utf8, cp1250);
}

TEST_F(TextEncodingInputs, GpsbabelGpxGivesTheSameNamesAndHeights)
{
    UseFormat(2, {}, 3);
    const std::string text = ReadFileBytes(Run("names.gpx", "g.txt"));
    EXPECT_EQ(ComputedNames(), kNames);
    EXPECT_NE(text.find("Sněžka 1;"), std::string::npos);
    EXPECT_NE(text.find(";1603.200\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("<Kóta> 452;"), std::string::npos);
}

// GPX files of other tools in the page their declaration names (Python's
// ElementTree: single quotes, characters the page lacks as references), and
// gpsbabel's UTF-8 file saved again as Windows-1250 by an editor that left
// its declaration: every name whole.
TEST_F(TextEncodingInputs, GpxInTheDeclaredPageOrMislabelledKeepsEveryLetter)
{
    UseFormat(2, {}, 3);
    Run("names_ansi.gpx", "ansi.txt");
    EXPECT_EQ(ComputedNames(), kNames);
    const std::filesystem::path userMapData = std::filesystem::path(ZX_TEST_DATA_DIR) / "../../mapdata/data";
    const std::vector<std::string> names = {"Sněžka", "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ", "Příliš žluťoučký kůň", "Hospoda Pe?a",
                                            "Labe u Hřenska"};
    for (const char* fixture : {"names1250.gpx", "names_latin2.gpx"}) {
        SCOPED_TRACE(fixture);
        const std::string text = ReadFileBytes(Run((userMapData / fixture).string(), std::string(fixture) + ".txt"));
        EXPECT_EQ(ComputedNames(), names);
        EXPECT_NE(text.find("Sněžka;"), std::string::npos);
    }
}

TEST_F(TextEncodingInputs, GpxOutputsInBothEncodingsReadByXmllintAndGpsbabel)
{
    for (int encoding : {0, 1}) {  // "Windows 1250", "UTF-8"
        SCOPED_TRACE(encoding);
        UseFormat(6);
        const std::string gpx = Run("points_bom.csv", "p" + std::to_string(encoding) + ".gpx", {encoding});
        EXPECT_EQ(std::system(("xmllint --noout '" + gpx + "' 2>/dev/null").c_str()), 0);
        const std::string listing = CommandOutput("gpsbabel -i gpx -f '" + gpx + "' -o unicsv,fields=name -F - 2>&1");
        // gpsbabel lists in UTF-8, quoting what holds its own separator.
        for (const std::string& name : kNames)
            EXPECT_NE(listing.find(Cp1250ToUtf8(name)), std::string::npos) << listing;
    }
}

TEST_F(TextEncodingInputs, TheFormatEditorPreviewsTheConvertedLine)
{
    const std::filesystem::path input = dir.file("p.csv");
    std::filesystem::copy_file(kText / "points_bom.csv", input);
    UserFormatEditor editor;
    editor.Show({input, false, true});
    editor.choices.HeaderIndex = 1;
    editor.ReadSampleLine();
    EXPECT_EQ(editor.sampleLine, "Sněžka 1;643217.55;980420.31;1603.2");
}

TEST(GpxTexts, BytesNoReaderTakesBecomeQuestionMarks)
{
    GpxWaypoint w;
    w.Name = "a\x98" "b\x01" "c\td";  // undefined in Windows-1250, a control character, a TAB
    for (GpxEncodingKind encoding : {GpxEncodingKind::Cp1250, GpxEncodingKind::Utf8}) {
        const std::vector<std::string> lines = GpxWaypointLines(w, encoding, "<time/>");
        EXPECT_NE(std::find(lines.begin(), lines.end(), "<name>a?b?c\td</name>"), lines.end());
    }
}

} // namespace
} // namespace zx::test
