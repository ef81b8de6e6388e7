/*
 * Tests the single-result output: each Save goes through SaveSingleResult with the same coordinate
 * pair and adds one point to a file chosen once through FakeSingleUi. EndSingleResult closes that
 * file after a message-box answer. The fake UI records the last filter and counts dialogs and
 * saves. The fixture resets the shared singleResult state before and after every test, so an
 * output left open by one test does not carry into the next. The cases cover header repetition,
 * appending to an existing file, whole GPX and workbook files after every save, extension
 * correction and refusals.
 */
#include "batch/single_result.h"
#include "platform/file_attributes.h"
#include "tests/batch/batch_fixture.h"

#include <gtest/gtest.h>

namespace zx::test {
namespace {

// Stands in for the dialogs: ChooseFile reports a cancel when file is empty, which the refusal
// test relies on, and otherwise hands back file unchanged while counting the call.
struct FakeSingleUi : SingleResultUi {
    bool ChooseFile(const std::string& f, std::string& chosen) override
    {
        filter = f;
        ++dialogs;
        chosen = file;
        return !file.empty();
    }
    std::string AskPointName() override { return "asked"; }
    void SetOutputOpen(bool open) override { outputOpen = open; }
    void ShowSaved() override { ++saved; }
    std::string file, filter;
    int dialogs = 0, saved = 0;
    bool outputOpen = false;
};

class SingleResultTest : public BatchTest {
public:
    void SetUp() override
    {
        BatchTest::SetUp();
        // singleResult is shared state, so it is cleared here and again in TearDown;
        // UniformPointName P is the name expected at the start of every written line.
        singleResult = SingleResultState{};
        settings.UniformPointName = "P";
    }
    void TearDown() override
    {
        singleResult = SingleResultState{};
        BatchTest::TearDown();
    }
    // Every save sends the same Y and X, so the expected lines repeat exactly; 740000.0 is written
    // as 740000.000 with three decimals.
    bool Save() { return SaveSingleResult(sui, sheets, 740000.0L, 1045000.0L); }
    FakeSingleUi sui;
    SheetListArray sheets{};
};

TEST_F(SingleResultTest, ThreeSavesGiveOneHeaderAndThreeLines)
{
    UseFormat(1, {29});
    sui.file = dir.file("single").string();
    ASSERT_TRUE(Save());
    ASSERT_TRUE(Save());
    ASSERT_TRUE(Save());
    // Only the first save opens the dialog; the later two reuse the chosen file, and the header is
    // written once before the three lines.
    EXPECT_EQ(sui.dialogs, 1);
    EXPECT_EQ(sui.saved, 3);
    EXPECT_TRUE(sui.outputOpen);
    const std::string line = "P\t740000.000\t1045000.000\t\r\n";
    EXPECT_EQ(ReadFileBytes(dir.file("single.txt")), "Název bodu\tY-JTSK [m]\tX-JTSK [m]\t\r\n" + line + line + line);
    // Answer 0 to the closing question confirms the end of output, which closes it and clears the
    // stored file name.
    platform.messageBox.answers = {0};
    EXPECT_TRUE(EndSingleResult(sui));
    EXPECT_FALSE(sui.outputOpen);
    EXPECT_EQ(platform.messageBox.shown.back().text, "Ukončit výstup do souboru single.txt?");
    EXPECT_TRUE(batchRun.SingleResultFile.empty());
}

TEST_F(SingleResultTest, AppendingHeaderFollowsFormatAndNoRepeatHeader)
{
    struct Case {
        int format;
        bool noRepeat;
        std::string expected;
    };
    const Case cases[] = {
        {2, false, "old\r\nNázev bodu\tY-JTSK [m]\tX-JTSK [m]\tBpv\r\nP\t740000.000\t1045000.000\t0.000\r\n"},
        {2, true, "old\r\nP\t740000.000\t1045000.000\t0.000\r\n"},
        {1, false, "old\r\nNázev bodu\tY-JTSK [m]\tX-JTSK [m]\t\r\nP\t740000.000\t1045000.000\t\r\n"},
    };
    for (const Case& c : cases) {
        singleResult = SingleResultState{};
        UseFormat(c.format, {29});
        settings.NoRepeatHeader = c.noRepeat;
        // Write leaves an existing file, so Save asks whether to append, and the queued answer 1
        // picks appending to the old line.
        sui.file = Write("old.txt", "old\r\n");
        platform.messageBox.answers = {1};  // "Přidat záznamy"
        ASSERT_TRUE(Save());
        EXPECT_EQ(ReadFileBytes(sui.file), c.expected) << c.format << c.noRepeat;
    }
}

TEST_F(SingleResultTest, GpxAndSpreadsheetAreWholeAfterEverySave)
{
    UseFormat(6);
    sui.file = dir.file("s.gpx").string();
    platform.messageBox.answers = {1};  // UTF-8
    ASSERT_TRUE(Save());
    ASSERT_TRUE(Save());
    const std::string gpx = ReadFileBytes(sui.file);
    EXPECT_EQ(gpx.rfind("\xEF\xBB\xBF", 0), 0u);
    // Two bytes follow the closing tag, and the last check finds only one closing tag after two
    // saves, so the file is written whole each time.
    EXPECT_EQ(gpx.find("</gpx>"), gpx.size() - 8);
    const auto first = gpx.find("<wpt");
    EXPECT_NE(gpx.find("<wpt", first + 1), std::string::npos);
    EXPECT_EQ(gpx.find("</gpx>"), gpx.rfind("</gpx>"));

    singleResult = SingleResultState{};
    UseFormat(8, {29});
    sui.file = dir.file("s.xlsx").string();
    ASSERT_TRUE(Save());
    ASSERT_TRUE(Save());
    // One header row plus one row per save gives three rows in singleResult.
    EXPECT_EQ(singleResult.ExcelRows.size(), 3u);
    EXPECT_EQ(ReadFileBytes(sui.file).rfind("PK", 0), 0u);  // a whole workbook already
}

TEST_F(SingleResultTest, TheExtensionFollowsTheFormat)
{
    // A workbook chosen as "single.txt" goes to single.xlsx; a text chosen as a workbook name to .txt.
    UseFormat(8, {29});
    sui.file = dir.file("single.txt").string();
    ASSERT_TRUE(Save());
    EXPECT_EQ(batchRun.SingleResultFile, dir.file("single.xlsx").string());
    EXPECT_EQ(ReadFileBytes(dir.file("single.xlsx")).rfind("PK", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir.file("single.txt")));

    singleResult = SingleResultState{};
    UseFormat(1, {29});
    sui.file = dir.file("text.xlsx").string();
    ASSERT_TRUE(Save());
    EXPECT_EQ(batchRun.SingleResultFile, dir.file("text.txt").string());
}

TEST_F(SingleResultTest, RefusalsLeaveTheOutputClosed)
{
    UseFormat(1);
    // UseFormat(1) without any output value makes Save refuse before any dialog.
    EXPECT_FALSE(Save());
    EXPECT_EQ(platform.messageBox.shown.back().text, "Není zvolena žádná výstupní hodnota");
    UseFormat(1, {29});
    sui.file = "";
    EXPECT_FALSE(Save());  // dialog cancelled
    sui.file = Write("ro.txt", "keep");
    // A read-only existing file is refused after it is chosen, and the output stays closed.
    platform::SetReadOnly(sui.file, true);
    EXPECT_FALSE(Save());
    EXPECT_EQ(platform.messageBox.shown.back().text, "Výstupní soubor je pouze pro čtení");
    EXPECT_TRUE(singleResult.SingleResultFileClosed);
    EXPECT_FALSE(sui.outputOpen);
    // The filter passed to the last dialog asks for text files, matching format 1.
    EXPECT_EQ(sui.filter, "textové soubory (*.txt)|*.txt");
}

} // namespace
} // namespace zx::test
