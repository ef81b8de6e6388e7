// The user input format as the program starts it: set, confirmed, saved and
// loaded back, and refused where an item the kind needs is missing.

#include "batch/uff_file.h"
#include "batch/user_format.h"
#include "batch/user_format_editor.h"
#include "core/settings.h"
#include "tests/startup/start_state.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace zx::test {
namespace {

// Every test begins with the format the program began with, not a fresh one.
class StartFormat : public ::testing::Test {
protected:
    // SetUp and TearDown both copy the recorded start format into the program-wide
    // userInputFormat, so each test starts from it and leaves nothing behind for the next.
    void SetUp() override { userInputFormat = RecordedStartState().userInputFormat; }
    void TearDown() override { userInputFormat = RecordedStartState().userInputFormat; }
};

TEST_F(StartFormat, ConfirmedFormatSavedToAFileLoadsBack)
{
    TempDir dir;
    const std::filesystem::path input = dir.file("pts.csv");
    // Two rows of four semicolon-separated fields make up the sample text the editor shows its
    // previews from.
    WriteFileBytes(input, "1;742000.10;1044000.20;250.5\n2;742100.00;1044100.00;251.0\n");
    UserFormatEditor editor;
    editor.Show({input, false, true});
    editor.ChooseGroup(kGroupPlane);
    editor.ChooseSubgroup(kSubgroupJtsk);
    // Four items, matching the four fields of each sample row.
    editor.ChooseItemCount(4);
    // S-JTSK list: 1 název bodu, 2 výška, 3 Y, 4 X.
    const int meanings[] = {1, 3, 4, 2};
    for (int i = 1; i <= 4; ++i)
        editor.ChooseMeaning(i, meanings[i - 1]);
    editor.PreviewSampleItems();
    // The expected text is the editor's success message; any other message means the format was
    // refused.
    ASSERT_EQ(editor.Confirm().Message(), "Konfigurace je nastavena korektně");
    const InputFormatRecord saved = editor.RecordToSave();
    // The record is saved through the same file path the program uses and then read back as raw
    // bytes of kUffRecordSize.
    ASSERT_EQ(SaveUffFile(dir.file("f2.uff"), saved), UffFileResult::Done);

    std::array<unsigned char, kUffRecordSize> bytes{};
    ASSERT_EQ(LoadUffFile(dir.file("f2.uff"), bytes), UffFileResult::Done);
    // The program-wide format goes back to its start before loading, so what the second editor
    // confirms comes from the file and not from the first editor's confirmation.
    userInputFormat = RecordedStartState().userInputFormat;
    UserFormatEditor again;
    again.Show({input, false, true});
    // Load is expected to return no message for a record the same program version saved.
    EXPECT_EQ(again.Load(bytes, Settings{}.ProgramVersion), "");
    EXPECT_EQ(again.RecordToSave().MandatoryCount, saved.MandatoryCount);
    EXPECT_EQ(again.choices.MeaningIndex, editor.choices.MeaningIndex);
    again.PreviewSampleItems();
    EXPECT_EQ(again.Confirm().code, 0);
    // Item 3 holds list position 4, so the confirmed format is expected to route kCodePlaneSecond
    // to field 3.
    EXPECT_EQ(userInputFormat.UserFormatFieldOfCode[kCodePlaneSecond], 3);
}

// Each case confirms directly through ConfirmUserFormat, without an editor, and expects the exact
// refusal text and a format still not marked as set.
TEST_F(StartFormat, MissingMandatoryItemsAreRefused)
{
    // Items as positions in the kind's list; a dBase column per item (0 none).
    struct Case {
        const char* what;
        int subgroup;
        std::vector<int> meanings;
        std::vector<std::string> previews;
        std::vector<int> columns;  // empty: a text input
        std::string message;
    };
    // Text-input cases append the names of the missing items to this prefix, joined by a comma
    // without a space, as in "Y/East,X/North".
    const std::string missing = "Nejsou nastaveny všechny povinné položky\r\nNanastaveno: ";
    // In both dBase cases every item has a column entry, and a 0 on a mandatory item (X in the
    // first, Y in the second) gives the dBase message instead of the missing-items one.
    const Case cases[] = {
        // S-JTSK: 1 název bodu, 2 výška, 3 Y, 4 X.
        {"S-JTSK without X", 1, {1, 3}, {"A", "742000.1"}, {}, missing + "X/North"},
        {"S-JTSK without Y and X", 1, {1, 2}, {"A", "250"}, {}, missing + "Y/East,X/North"},
        // MGRS, GEOREF, mapping grid: 1 název bodu, 2 výška, 3 kód.
        {"MGRS without its code", 7, {1, 2}, {"A", "250"}, {}, missing + "kód MGRS/GEOREF"},
        {"GEOREF without its code", 8, {1, 2}, {"A", "250"}, {}, missing + "kód MGRS/GEOREF"},
        {"mapping grid without its code", 9, {1, 2}, {"A", "250"}, {}, missing + "kód MGRS/GEOREF"},
        {"dBase X without a column", 1, {1, 3, 4}, {"A", "742000.1", ""}, {1, 2, 0},
         "Všechny povinné položky nemají přiřazenu hodnotu z DBF tabulky"},
        {"dBase Y without a column", 1, {3, 4}, {"", "1044000.2"}, {0, 3},
         "Všechny povinné položky nemají přiřazenu hodnotu z DBF tabulky"},
    };
    for (const Case& c : cases) {
        // A fresh copy of the start format per case keeps one case's items from leaking into the
        // next; the program-wide userInputFormat is not touched.
        UserInputFormat format = RecordedStartState().userInputFormat;
        UserFormatChoices choices;
        choices.GroupIndex = kGroupPlane;
        choices.SubgroupIndex = c.subgroup;
        // The kind comes from group and subgroup and decides which list MeaningsOfKind returns for
        // the codes below.
        format.UserFormatKind = KindOfGroup(kGroupPlane, c.subgroup);
        format.UserFormatItemCount = static_cast<int>(c.meanings.size());
        ItemPreviews previews;
        for (std::size_t i = 0; i < c.meanings.size(); ++i) {
            // Item numbers start at 1, so the case's i-th entry goes to item i + 1.
            const int item = static_cast<int>(i) + 1;
            choices.MeaningIndex[item] = c.meanings[i];
            // at() throws if a case names a position beyond the kind's list, failing the test
            // instead of reading past the list.
            format.UserFormatItemCodes[item] = MeaningsOfKind(format.UserFormatKind).codes.at(c.meanings[i]);
            previews[item] = c.previews[i];
            if (!c.columns.empty())
                format.UserFormatDbfColumns[item] = c.columns[i];
        }
        // The last argument marks the input as a dBase table, true exactly when the case lists
        // columns.
        const ValidationResult result = ConfirmUserFormat(format, choices, previews, !c.columns.empty());
        EXPECT_EQ(result.Message(), c.message) << c.what;
        EXPECT_FALSE(format.UserFormatSet) << c.what;
    }
}

} // namespace
} // namespace zx::test
