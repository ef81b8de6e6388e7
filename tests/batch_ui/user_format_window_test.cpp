// The user format editor and its two helper windows driven as a user drives
// them, on CSV, text (also fixed width) and dBase inputs, up to a batch run.

#include "batch/ui/user_format_window.h"

#include "batch/conversion_params.h"
#include "batch/dbf_view.h"
#include "batch/fixed_width.h"
#include "batch/shp_export.h"
#include "batch/ui/dbf_preview_window.h"
#include "batch/ui/fixed_width_window.h"
#include "batch/user_format_reader.h"
#include "core/computed_points.h"
#include "core/conversion_seams.h"
#include "core/epoch_date.h"
#include "core/settings.h"
#include "core/text_conversion.h"
#include "platform/text_qt.h"
#include "sheets/kfme_quadrants.h"
#include "sheets/sheet_finder.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <shapefil.h>

#include <gtest/gtest.h>

namespace zx {
namespace {

// activated is a signal of user interaction that setCurrentIndex does not emit, so it is emitted
// by hand to run the window's handlers as a user's choice would.
void Choose(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Edit texts are converted to cp1250 bytes so they can be compared with the byte strings the tests
// use.
std::string Text(const QLineEdit* edit) { return QStringToCp1250(edit->text()); }

class EditorWindow : public ::testing::Test {
protected:
    // Every global the editor or a batch run touches is reset. The map sheet and KFME quadrant
    // seams are pointed at FindMapSheets and ComputeKfmeQuadrants, so a run can compute map data.
    void SetUp() override
    {
        userInputFormat = UserInputFormat{};
        inputDbfView = InputDbfView{};
        batchRun = BatchRunVars{};
        conversionParams = ConversionParams{};
        computedPoints.ComputedPointCount = 0;
        conversionSeams.FindMapSheets = FindMapSheets;
        conversionSeams.ComputeKfmeQuadrants = ComputeKfmeQuadrants;
        // Epoch dates are set from fixed values before any run.
        InitEpochDates(1, 7, 2020);
        // The shape and user format readers are installed before a test shows the editor or runs a
        // batch.
        InstallShapeAndUserFormatReaders();
    }
    // State a test leaves in the format, the run, the seams and the environment is cleared for the
    // next test.
    void TearDown() override
    {
        userInputFormat = UserInputFormat{};
        batchRun = BatchRunVars{};
        conversionSeams = ConversionSeams{};
        environment = Environment{};
    }

    // Writes text into the temporary directory and returns the file's path.
    std::filesystem::path Write(const std::string& name, const std::string& text)
    {
        test::WriteFileBytes(dir.file(name), text);
        return dir.file(name);
    }

    // Kind S-JTSK with the given item meanings (positions in its list: 1 name, 3 Y, 4 X, 5 popis).
    void ChooseJtsk(std::initializer_list<int> meanings)
    {
        Choose(form.ComboBox2, 2);
        Choose(form.ComboBox3, 1);
        // For dBase input the item count box is disabled and the count follows the table, so it is
        // left alone.
        if (form.ComboBox1->isEnabled())
            Choose(form.ComboBox1, static_cast<int>(meanings.size()));
        // Each meaning goes to the next item box in order: {1, 3, 4} makes item 1 the name, item 2
        // Y and item 3 X.
        int item = 0;
        for (int meaning : meanings)
            Choose(form.ItemCombos[item++], meaning);
    }

    // A map-only run of the input with the log on; the log's text.
    std::string RunToMap(const std::filesystem::path& input, bool csv, bool dbf)
    {
        // The log, err.log, is read from ProgramDir, which is set here to the temporary directory.
        environment.ProgramDir = dir.path().string() + "/";
        batchRun.BatchInputFile = input.string();
        batchRun.InputIsCsv = csv;
        batchRun.InputIsDbf = dbf;
        // Exactly one input kind flag is set; text is assumed when the input is neither CSV nor
        // dBase.
        batchRun.InputIsTxt = !csv && !dbf;
        batchRun.BatchLogOn = true;
        BatchRunUi ui;
        // The run has to succeed; the log then holds the input lines that gave no point.
        EXPECT_TRUE(RunBatch(ui));
        return test::ReadFileBytes(dir.file("err.log"));
    }

    // Point data is one-based: NameOf(1) is the first computed point.
    static std::string NameOf(int k) { return computedPoints.MapPointData[static_cast<std::size_t>(k)].Name; }

    test::FakePlatform platform;
    test::TempDir dir;
    TForm11 form;
};

TEST_F(EditorWindow, CsvFormatSetAndRun)
{
    // The first record quotes a name that holds the separator. The last line has only two items
    // and gives no point.
    const auto input = Write("body.csv", "nazev;Y;X;popis\r\n\"Kříž; u cesty\";742000.5;1044000.25;pole\r\nB;1\r\n");
    form.FormShow({input, false, true});
    EXPECT_EQ(form.ComboBox13->currentText(), QStringLiteral(u"středník"));
    // A CSV input fixes the separator to the semicolon and disables its box.
    EXPECT_FALSE(form.ComboBox13->isEnabled());
    EXPECT_TRUE(form.CheckBox3->isEnabled());
    EXPECT_FALSE(form.ComboBox26->isVisibleTo(&form));
    // ComboBox6 counts header lines. 1 skips "nazev;Y;X;popis", so the sample is the first data
    // line with its quotes kept.
    Choose(form.ComboBox6, 1);
    EXPECT_EQ(Text(form.Edit1), "\"Kříž; u cesty\";742000.5;1044000.25;pole");
    form.CheckBox3->click();
    ChooseJtsk({1, 3, 4, 5});
    // Item 2 means Y, so its preview shows the second field.
    EXPECT_EQ(Text(form.ItemPreviews[1]), "742000.5");
    EXPECT_FALSE(form.BitmapPanel1->isVisibleTo(&form));
    // Set checks the configuration; on success it reports once and shows BitmapPanel1.
    form.ButtonSet->click();
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].text, "Konfigurace je nastavena korektně");
    EXPECT_TRUE(form.BitmapPanel1->isVisibleTo(&form));
    EXPECT_TRUE(userInputFormat.UserFormatSet);

    // Only the two-item line lands in the log, and only the quoted record becomes a point.
    EXPECT_EQ(RunToMap(input, true, false), "B;1\r\n");
    ASSERT_EQ(computedPoints.ComputedPointCount, 1);
    // The semicolon inside the quoted name is stored as a comma.
    EXPECT_EQ(NameOf(1), "Kříž, u cesty");
    EXPECT_EQ(computedPoints.ComputedPointInfo[1].Description, "pole");
}

TEST_F(EditorWindow, Utf8CsvShowsItsLettersAndCommaCsvGetsItsReason)
{
    // As a spreadsheet saves "CSV UTF-8": a byte-order mark, Czech letters and an en dash.
    const auto input = Write("utf8.csv", "\xEF\xBB\xBF" "nazev;Y;X\r\n" + Cp1250ToUtf8("Praha – Žižkov") + ";742000.5;1044000.25\r\n");
    form.FormShow({input, false, true});
    Choose(form.ComboBox6, 1);
    // The UTF-8 text is shown in the window's own encoding, and the byte-order mark does not reach
    // the sample.
    EXPECT_EQ(Text(form.Edit1), "Praha – Žižkov;742000.5;1044000.25");
    ChooseJtsk({1, 3, 4});
    EXPECT_EQ(Text(form.ItemPreviews[0]), "Praha – Žižkov");
    form.ButtonSet->click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Konfigurace je nastavena korektně");

    // Set refuses a CSV file whose items are split by commas, names the reason and leaves the
    // format unset.
    const auto comma = Write("comma.csv", "nazev,Y,X\r\nA,742000.5,1044000.25\r\n");
    form.FormShow({comma, false, true});
    Choose(form.ComboBox6, 1);
    ChooseJtsk({1, 3, 4});
    form.ButtonSet->click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Položky souboru CSV musí být odděleny středníkem");
    EXPECT_FALSE(userInputFormat.UserFormatSet);
}

TEST_F(EditorWindow, AnyInterpretationChangeUnsetsTheFormat)
{
    const auto input = Write("body.txt", "A\t742000\t1044000\r\n");
    form.FormShow({input, false, false});
    ChooseJtsk({1, 3, 4});
    form.ButtonSet->click();
    ASSERT_TRUE(userInputFormat.UserFormatSet);
    // Changing ComboBox25 after Set unsets the format and shows BitmapPanel2.
    Choose(form.ComboBox25, 2);
    EXPECT_FALSE(userInputFormat.UserFormatSet);
    EXPECT_TRUE(form.BitmapPanel2->isVisibleTo(&form));
    form.ButtonSet->click();
    ASSERT_TRUE(userInputFormat.UserFormatSet);
    form.CheckBox2->click();  // "GIS formát XY" waits for the next confirmation
    EXPECT_TRUE(userInputFormat.UserFormatSet);

    Choose(form.ComboBox2, 2);
    Choose(form.ComboBox3, 3);
    // Going back to kind 1 resets ComboBox3 to 0 and disables it, whatever it held.
    Choose(form.ComboBox2, 1);
    EXPECT_EQ(form.ComboBox3->currentIndex(), 0);
    EXPECT_FALSE(form.ComboBox3->isEnabled());
}

TEST_F(EditorWindow, SampleAfterHeaderLinesAlsoWithBareLineFeeds)
{
    // The same content is written once with CR LF and once with bare LF line ends.
    for (const std::string end : {"\r\n", "\n"}) {
        const auto input = Write(end.size() == 1 ? "lf.txt" : "crlf.txt",
                                 "hlavicka 1" + end + "hlavicka 2" + end + "A\t1\t2" + end + "B\t3\t4" + end);
        // A fresh editor for each pass keeps the previous file's sample out.
        TForm11 editor;
        editor.FormShow({input, false, false});
        // Two header lines are skipped, so the sample is the first data line either way.
        Choose(editor.ComboBox6, 2);
        EXPECT_EQ(Text(editor.Edit1), "A\t1\t2") << end.size();
    }
}

TEST_F(EditorWindow, FixedWidthColumnsMarkedConfirmedAndRun)
{
    const std::string sample = "Bod 1     742000.00 1044000.00";
    const auto input = Write("pevny.txt", sample + "\r\nBod 2     750000.00 1030000.00\r\n");
    form.FormShow({input, false, false});
    // Fixed-width items need their column ranges; until the fixed window confirms them, Set
    // refuses the format.
    Choose(form.ComboBox13, kSeparatorFixed);
    ChooseJtsk({1, 3, 4});
    form.ButtonSet->click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Není nastavena konfigurace pro pevnou délku položek");
    EXPECT_TRUE(form.ButtonFixed->isEnabled());

    TForm12& fixed = form.FixedWidthWindow();
    fixed.LoadFixedGridSample();
    EXPECT_EQ(fixed.StringGrid1->item(0, 4)->text(), QStringLiteral(u"1"));
    // Marks a 1-based character range of the sample in a grid of 40 columns per row: position 21
    // is row 0, column 20, and position 41 would be row 1, column 0.
    auto mark = [&fixed](int item, int start, int end) {
        fixed.ChooseItem(item);
        fixed.StringGrid1->setCurrentCell((start - 1) / 40, (start - 1) % 40);
        fixed.MarkStart();
        fixed.StringGrid1->setCurrentCell((end - 1) / 40, (end - 1) % 40);
        fixed.MarkEnd();
    };
    mark(1, 1, 10);
    mark(2, 10, 20);
    // Item 3 has no range yet.
    fixed.Button1Click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Nejsou nastaveny rozsahy u všech položek");
    mark(3, 21, 30);  // the last character of the sample: to the end of the line
    fixed.Button1Click();
    // Item 2, which starts at 10, overlaps item 1, which ends at 10.
    EXPECT_EQ(platform.messageBox.shown.back().text, "Rozsahy položek se překrývají");
    // Moving the start of item 2 to 11 removes the overlap.
    mark(2, 11, 20);
    fixed.ChooseItem(3);
    // The sample is 30 characters long, so item 3 ends at the line end, shown as "--->|", and its
    // preview is the last 10 characters.
    EXPECT_EQ(Text(fixed.Edit2), "--->|");
    EXPECT_EQ(Text(fixed.Edit4), "1044000.00");
    // Choosing item 3 paints the cells of its range red, position 26 among them.
    EXPECT_EQ(fixed.StringGrid1->item(0, 25)->background().color(), QColor(255, 0, 0));
    fixed.Button1Click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Konfigurace pevného formátu je nastavena korektně");
    // The stored end is kFixedLineEnd rather than 30.
    EXPECT_EQ(userInputFormat.FixedItemEnds[3], kFixedLineEnd);
    form.ButtonSet->click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Konfigurace je nastavena korektně");

    // Both lines convert, so the log stays empty and two points are made; the second point's Y is
    // 750000.
    EXPECT_EQ(RunToMap(input, false, false), "");
    ASSERT_EQ(computedPoints.ComputedPointCount, 2);
    EXPECT_EQ(NameOf(1), "Bod 1");
    EXPECT_EQ(computedPoints.ComputedPointsXY[2].Y, 750000.0L);
}

TEST_F(EditorWindow, FixedGridTakesOnlyTheFirst400CharactersAndClipsStarts)
{
    // The line is 450 characters long, with 'y' at position 400 and 'z' at 401.
    const auto input = Write("dlouhy.txt", std::string(399, 'x') + "yz" + std::string(49, 'x') + "\r\n");
    form.FormShow({input, false, false});
    Choose(form.ComboBox13, kSeparatorFixed);
    ChooseJtsk({1});
    TForm12& fixed = form.FixedWidthWindow();
    fixed.LoadFixedGridSample();
    // The grid holds 400 characters in 10 rows of 40, so position 400 is row 9, column 39, and 'z'
    // is left out.
    EXPECT_EQ(fixed.StringGrid1->item(9, 39)->text(), QStringLiteral(u"y"));
    const std::string shortSample = "12345678901234567890abcde";
    UserInputFormat f;
    // A start at 30, beyond a 25-character sample, is clipped to 25.
    MarkItemStart(f, 1, 30, shortSample);
    EXPECT_EQ(f.FixedItemStarts[1], 25);
    // An end at the sample's last character becomes kFixedLineEnd.
    MarkItemEnd(f, 1, 25, shortSample);
    EXPECT_EQ(f.FixedItemEnds[1], kFixedLineEnd);
    EXPECT_EQ(FixedEndText(f.FixedItemEnds[1]), "--->|");
}

TEST_F(EditorWindow, DbfInputColumnsAssignedPreviewedAndRun)
{
    OneBasedArray<ShpExportRecord, kComputedPointCapacity>& records = computedPoints.ShpExportRecords;
    // Two points are written as a shapefile whose table, body.DBF, is the input.
    records[1] = {1044000.0L, 742000.0L, 312.5L, "Čáp", "hnízdo"};
    records[2] = {1030000.0L, 750000.0L, 400.0L, "Sova", ""};
    ASSERT_EQ(WritePointShapefile(dir.file("body"), records, 2), ShapeWriteResult::Written);
    const auto input = dir.file("body.DBF");
    form.FormShow({input, true, false});
    EXPECT_FALSE(form.ComboBox1->isEnabled());
    EXPECT_EQ(form.ButtonPreview->text(), QStringLiteral(u"Náhled DBF tabulky"));
    ChooseJtsk({});
    EXPECT_EQ(userInputFormat.UserFormatItemCount, 5);  // 2 mandatory + 3, at most the 5 fields
    Choose(form.ItemCombos[0], 1);
    Choose(form.ItemCombos[1], 3);
    Choose(form.ItemCombos[2], 4);
    // Item 1 gets column 0, item 2 column 2 and item 3 column 1; each assignment opens ComboBox27
    // to pick the column.
    for (auto [item, column] : {std::pair{1, 0}, std::pair{2, 2}, std::pair{3, 1}}) {
        ASSERT_TRUE(form.AssignButtons[item - 1]->isEnabled()) << item;
        if (item == 1)
            QTest::mouseClick(form.ItemPreviews[0], Qt::LeftButton);  // a click into the preview does the same
        else
            form.AssignItemColumn(item);
        EXPECT_TRUE(form.ComboBox27->isVisibleTo(&form));
        Choose(form.ComboBox27, column);
    }
    EXPECT_EQ(Text(form.ItemPreviews[0]), "Čáp");
    // The tooltip of item 2's preview names the column assigned to it.
    EXPECT_EQ(form.ItemPreviews[1]->toolTip(), QStringLiteral(u"Y-JTSK"));
    form.ButtonSet->click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Konfigurace je nastavena korektně");

    // The preview window shows the table translated, then the stored bytes, then translated again.
    form.ButtonPreviewClick();
    TForm35& preview = form.PreviewWindow();
    EXPECT_EQ(preview.windowTitle(), QStringLiteral(u"Náhled tabulky body.DBF"));
    // The preview button stays disabled while the preview window is open and comes back once it
    // closes.
    EXPECT_FALSE(form.ButtonPreview->isEnabled());
    const std::string translated = "     1          NAZEV           Čáp";
    EXPECT_EQ(QStringToCp1250(preview.ListBox1->item(0)->text()), translated);
    // SpeedButton1 switches between the translated text and the stored bytes; a second click
    // returns to the translated view.
    preview.SpeedButton1Click();
    EXPECT_NE(QStringToCp1250(preview.ListBox1->item(0)->text()), translated);
    preview.SpeedButton1Click();
    EXPECT_EQ(QStringToCp1250(preview.ListBox1->item(0)->text()), translated);
    // Clicking record 2 lists that record's fields instead.
    preview.DBGrid1CellClick(2);
    EXPECT_EQ(QStringToCp1250(preview.ListBox1->item(0)->text()), "     1          NAZEV           Sova");
    preview.close();
    EXPECT_TRUE(form.ButtonPreview->isEnabled());

    // The log is not checked here; both table records become points, in table order.
    RunToMap(input, false, true);
    ASSERT_EQ(computedPoints.ComputedPointCount, 2);
    EXPECT_EQ(NameOf(1), "Čáp");
    EXPECT_EQ(NameOf(2), "Sova");
}

TEST_F(EditorWindow, DbfOfThreeFieldsGivesThreeGeographicItems)
{
    const std::string file = dir.file("tri.dbf").string();
    // A table of three string fields with one record, made directly with shapelib.
    DBFHandle dbf = DBFCreate(file.c_str());
    for (const char* name : {"JMENO", "SIRKA", "DELKA"})
        DBFAddField(dbf, name, FTString, 12, 0);
    DBFWriteStringAttribute(dbf, 0, 0, "A");
    DBFClose(dbf);
    form.FormShow({file, true, false});
    // Kind 3 with three fields gives three items, and the fourth item box is disabled.
    Choose(form.ComboBox2, 3);
    EXPECT_EQ(userInputFormat.UserFormatItemCount, 3);
    EXPECT_TRUE(form.ItemCombos[2]->isEnabled());
    EXPECT_FALSE(form.ItemCombos[3]->isEnabled());
}

// A table has no data line to show: the sample line of a text file chosen
// before it is gone, and comes back with that file.
TEST_F(EditorWindow, DbfAfterATextFileShowsNoSampleLine)
{
    const auto text = Write("body.txt", "A\t1\t2\r\n");
    const std::string table = dir.file("tri.dbf").string();
    DBFHandle dbf = DBFCreate(table.c_str());
    DBFAddField(dbf, "JMENO", FTString, 12, 0);
    DBFWriteStringAttribute(dbf, 0, 0, "A");
    DBFClose(dbf);
    form.FormShow({text, false, false});
    ASSERT_EQ(Text(form.Edit1), "A\t1\t2");
    // Showing a table clears and disables the sample line; showing the text file again brings it
    // back.
    form.FormShow({table, true, false});
    EXPECT_EQ(Text(form.Edit1), "");
    EXPECT_FALSE(form.Edit1->isEnabled());
    form.FormShow({text, false, false});
    EXPECT_EQ(Text(form.Edit1), "A\t1\t2");
    EXPECT_TRUE(form.Edit1->isEnabled());
}

TEST_F(EditorWindow, DbfFormatLoadsItsColumnsButStaysUnset)
{
    OneBasedArray<ShpExportRecord, kComputedPointCapacity>& records = computedPoints.ShpExportRecords;
    records[1] = {1044000.0L, 742000.0L, 312.5L, "Čáp", ""};
    ASSERT_EQ(WritePointShapefile(dir.file("body"), records, 1), ShapeWriteResult::Written);
    form.FormShow({dir.file("body.DBF"), true, false});
    // The stored .uff files are found two levels above the test data directory, under
    // batch/data/uff.
    const auto uff = std::filesystem::path(ZX_TEST_DATA_DIR).parent_path().parent_path() / "batch/data/uff";
    platform.fileDialog.answers = {uff / "jtsk_csv.uff"};
    // A format file made for text input is refused for a dBase input.
    form.ButtonLoad->click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Konfigurační soubor je určen pro textový formát");
    platform.fileDialog.answers = {uff / "utm_dbf.uff"};
    form.ButtonLoad->click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Konfigurační soubor utm_dbf.uff byl načten");
    // Loading fills in the kind and each item's column, but the format stays unset until Set, and
    // BitmapPanel2 shows that.
    EXPECT_EQ(form.ComboBox3->currentText(), QStringLiteral(u"UTM/WGS84"));
    EXPECT_EQ(Text(form.ItemPreviews[0]), "Čáp");
    EXPECT_EQ(form.ItemPreviews[3]->toolTip(), QStringLiteral(u"NV"));
    EXPECT_EQ(form.ItemPreviews[4]->toolTip(), QStringLiteral(u"neurčeno"));
    EXPECT_FALSE(userInputFormat.UserFormatSet);
    EXPECT_TRUE(form.BitmapPanel2->isVisibleTo(&form));
}

TEST_F(EditorWindow, DamagedDbfInputIsToldAndGivesNoItems)
{
    // Eight bytes are not a readable table: the window says so and builds no items.
    form.FormShow({Write("zlomek.dbf", std::string("\x03\x7e\x0c\x0c\x05\0\0\0", 8)), true, false});
    ASSERT_FALSE(platform.messageBox.shown.empty());
    EXPECT_EQ(platform.messageBox.shown.back().text, "Vstupní soubor není čitelná tabulka dBase");
    EXPECT_EQ(userInputFormat.UserFormatItemCount, 0);
}

TEST_F(EditorWindow, UffSavedAndLoadedBack)
{
    const auto input = Write("body.txt", "A;742000;1044000\r\n");
    form.FormShow({input, false, false});
    Choose(form.ComboBox13, kSeparatorSemicolon);
    ChooseJtsk({1, 3, 4});
    // ComboBox14 at 1 is saved with the format and checked again after loading.
    Choose(form.ComboBox14, 1);
    form.ButtonSet->click();
    platform.fileDialog.answers = {dir.file("format")};
    form.ButtonSave->click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Konfigurační soubor format.uff byl uložen");
    // Saving adds .uff to the name and writes 516 bytes.
    EXPECT_EQ(std::filesystem::file_size(dir.file("format.uff")), 516u);

    // The global format is cleared and a second editor loads the file, so the checks below come
    // from the file.
    userInputFormat = UserInputFormat{};
    TForm11 other;
    other.FormShow({input, false, false});
    platform.fileDialog.answers = {dir.file("format.uff")};
    other.ButtonLoad->click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Konfigurační soubor format.uff byl načten");
    EXPECT_EQ(other.ComboBox3->currentText(), QStringLiteral(u"S-JTSK"));
    EXPECT_EQ(other.ComboBox14->currentIndex(), 1);
    EXPECT_EQ(other.ItemCombos[2]->currentText(), QStringLiteral(u"X"));
    EXPECT_TRUE(userInputFormat.UserFormatSet);
    // Item 3 is the last item, and the code of the second plane coordinate maps to field 3, the X
    // chosen above.
    EXPECT_EQ(userInputFormat.UserFormatLastItem, 3);
    EXPECT_EQ(userInputFormat.UserFormatFieldOfCode[kCodePlaneSecond], 3);

    // A damaged file changes nothing.
    std::string bytes = test::ReadFileBytes(dir.file("format.uff"));
    // One byte of the saved file is changed, and loading that copy is refused.
    bytes[12] = 9;
    test::WriteFileBytes(dir.file("bad.uff"), bytes);
    platform.fileDialog.answers = {dir.file("bad.uff")};
    other.ButtonLoad->click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Konfigurační soubor je poškozen");
    // The editor keeps the semicolon, and the global format stays set.
    EXPECT_EQ(other.ComboBox13->currentIndex(), kSeparatorSemicolon);
    EXPECT_TRUE(userInputFormat.UserFormatSet);
}

} // namespace
} // namespace zx
