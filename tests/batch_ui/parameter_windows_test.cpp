/*
 * Tests the batch conversion parameter windows by calling their handlers directly and reading back
 * both the widgets and the global conversionParams, batchRun, batchFlags and settings. TForm6 is
 * the parameters window and is built on a TForm26 that shows the output item order; TForm7 asks
 * for a point name. A fake platform answers file dialogs from a queue the test fills beforehand
 * and records the text of each message box. Parameter files are saved to and loaded from a
 * temporary directory.
 */
#include "batch/batch_run.h"
#include "batch/conversion_params.h"
#include "batch/ui/item_order_window.h"
#include "batch/ui/parameters_window.h"
#include "batch/ui/point_name_window.h"
#include "core/batch_flags.h"
#include "core/settings.h"
#include "tests/support/fake_platform.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"
#include "widgets/emi_string_grid.h"
#include "widgets/rs_graphic_controls.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

namespace zx::test {
namespace {

class ParameterWindowsTest : public StateResetTest<conversionParams, batchRun, settings, batchFlags, environment> {
protected:
    FakePlatform platform;
    TempDir dir;
    TForm26 form26;
    // Members are built in declaration order, and form6 takes form26 by reference, so form26 has
    // to be declared first.
    TForm6 form6{form26};
    // Sets the output format box and calls its change handler directly, so the dependent controls
    // are updated before the test reads them.
    void Choose(int format)
    {
        form6.ComboBox3->setCurrentIndex(format);
        form6.ComboBox3Change();
    }
};

TEST_F(ParameterWindowsTest, CompleteThenOkSwitchesEveryItemAndClearAllClearsEllipsoidalHeights)
{
    // Button4 switches all items on in the window; the switches are checked after Button1Click
    // confirms the window.
    Choose(1);
    form6.Button4->click();
    form6.Button1Click();
    // Output items are numbered from 1 to kOutputItemCount; index 0 is not checked.
    for (int k = 1; k <= kOutputItemCount; ++k)
        EXPECT_TRUE(conversionParams.OutputValueSwitches[static_cast<std::size_t>(k)]) << k;
    EXPECT_TRUE(conversionParams.OutputEllipsoidalHeights);
    EXPECT_TRUE(batchFlags.BatchEvrsOutput);
    // Button5 clears the items, which also unchecks CheckBox6; after confirming, no map series
    // output stays selected.
    form6.Button5->click();
    EXPECT_FALSE(form6.CheckBox6->Checked());
    form6.Button1Click();
    EXPECT_FALSE(conversionParams.MapSeriesOutputSelected);
}

TEST_F(ParameterWindowsTest, FormatChoiceDrivesTheSeparatorControls)
{
    Choose(4);
    EXPECT_EQ(form6.ComboBox1->currentIndex(), 2);  // CSV forces the semicolon
    EXPECT_FALSE(form6.ComboBox1->isEnabled());
    Choose(1);
    form6.ComboBox1->setCurrentIndex(1);
    form6.ComboBox1Change();
    // ComboBox1 at 1 with ComboBox2 at 3 gives the four-space separator named in the caption
    // below.
    form6.ComboBox2->setCurrentIndex(3);
    form6.ComboBox2Change();
    EXPECT_TRUE(form6.ComboBox2->isEnabled());
    EXPECT_FALSE(form6.ComboBox4->isEnabled());
    // One item is switched on before confirming, and OnConfirmed is called when Button1Click
    // accepts the window.
    form6.rsGraphicCheckBox[28]->SetChecked(true);
    bool confirmed = false;
    form6.OnConfirmed = [&confirmed] { confirmed = true; };
    form6.Button1Click();
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(conversionParams.OutputFormatCaption, "řádkový s oddělovači [4x mezera]");
    EXPECT_EQ(conversionParams.OutputSeparator, "    ");
}

TEST_F(ParameterWindowsTest, MapOnlyConfirmationDropsTheOutputFileAndOtherFormatsRenameIt)
{
    // The output file name has a .txt extension before format 6 is chosen.
    batchRun.BatchOutputFile = "/d/data.txt";
    Choose(6);
    form6.Button1Click();
    // Confirming format 6 replaces the extension with .gpx.
    EXPECT_EQ(batchRun.BatchOutputFile, "/d/data.gpx");
    Choose(5);
    form6.Button1Click();
    // Format 5 writes no output file, so both the name and the separator are cleared.
    EXPECT_EQ(batchRun.BatchOutputFile, "");
    EXPECT_EQ(conversionParams.OutputSeparator, "");
}

TEST_F(ParameterWindowsTest, SavedParametersLoadBackIntoTheWindow)
{
    Choose(3);
    form6.ComboBox4->setCurrentIndex(6);
    form6.ComboBox4Change();
    form6.RadioButton4->click();
    form6.rsGraphicCheckBox[5]->SetChecked(true);
    form6.RadioButton6->setChecked(true);
    // The dialog's answer has no extension. Saving adds .par, and the message shows the name in
    // capitals.
    const auto file = dir.file("moje");
    platform.fileDialog.answers = {file};
    form6.Button2Click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Soubor parametrů převodu MOJE.PAR byl uložen");
    // The saved file is 332 bytes long.
    EXPECT_EQ(std::filesystem::file_size(dir.file("moje.par")), 332u);

    // The global parameters are reset and a new window is built, so every value checked below has
    // to come from the loaded file.
    conversionParams = ConversionParams{};
    form26.close();
    TForm6 fresh{form26};
    platform.fileDialog.answers = {dir.file("moje.par")};
    fresh.Button3Click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Soubor parametrů MOJE.PAR byl načten");
    EXPECT_EQ(fresh.ComboBox3->currentIndex(), 3);
    EXPECT_EQ(fresh.ComboBox4->currentIndex(), 6);
    EXPECT_TRUE(fresh.ComboBox4->isEnabled());
    EXPECT_TRUE(fresh.RadioButton4->isChecked());
    EXPECT_TRUE(fresh.RadioButton6->isChecked());
    EXPECT_TRUE(fresh.rsGraphicCheckBox[5]->Checked());
    // Loading also restores values in conversionParams itself, not only in the controls.
    EXPECT_EQ(conversionParams.PointNameMaxLength, 80);
    EXPECT_EQ(conversionParams.FileInputGeoSystem, 3);
}

TEST_F(ParameterWindowsTest, BrokenParameterFileIsRefusedAndChangesNothing)
{
    // A hundred bytes of 0x01 are not a parameter file.
    WriteFileBytes(dir.file("bad.par"), std::string(100, '\x01'));
    platform.fileDialog.answers = {dir.file("bad.par")};
    form6.Button3Click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Soubor není platný soubor parametrů převodu BAD.PAR");
    // conversionParams keeps the format it had before the load, kFormatMapOnly.
    EXPECT_EQ(conversionParams.OutputFormat, kFormatMapOnly);
}

// File names are native UTF-8: the messages name a Czech file as it is called.
TEST_F(ParameterWindowsTest, MessagesNameACzechFileAsItIsCalled)
{
    // The name is given as a UTF-8 path. Saving adds .par, and the messages show the Czech letters
    // in capitals as well.
    const std::filesystem::path file = dir.path() / std::filesystem::path(u8"žďár nad sázavou");
    platform.fileDialog.answers = {file};
    form6.Button2Click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Soubor parametrů převodu ŽĎÁR NAD SÁZAVOU.PAR byl uložen");
    platform.fileDialog.answers = {dir.path() / std::filesystem::path(u8"žďár nad sázavou.par")};
    form6.Button3Click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Soubor parametrů ŽĎÁR NAD SÁZAVOU.PAR byl načten");
    const std::filesystem::path bad = dir.path() / std::filesystem::path(u8"špatný.par");
    WriteFileBytes(bad, std::string(100, '\x01'));
    platform.fileDialog.answers = {bad};
    form6.Button3Click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Soubor není platný soubor parametrů převodu ŠPATNÝ.PAR");
}

TEST_F(ParameterWindowsTest, OrderWindowMovesRowsAndSelectedItemsFirst)
{
    // Item 45 is switched on, so moving selected items first brings it to the top.
    conversionParams.OutputValueSwitches[45] = true;
    form26.FillOutputOrderGrid();
    // Moving grid row 3 to row 1 puts item 29 first and item 52 second in OutputItemOrder, and the
    // grid shows the name of the new first row.
    form26.RowMoved(3, 1);
    EXPECT_EQ(conversionParams.OutputItemOrder[1], 29);
    EXPECT_EQ(conversionParams.OutputItemOrder[2], 52);
    EXPECT_EQ(form26.EmiStringGrid1->Cells(2, 1), QStringLiteral("S-JTSK"));
    // SpeedButton1 moves switched-on items ahead of the others, so 45 becomes first.
    form26.SpeedButton1Click();
    EXPECT_EQ(conversionParams.OutputItemOrder[1], 45);
    EXPECT_EQ(form26.EmiStringGrid1->Cells(2, 1), QString::fromUtf16(u"Kvadrant mapovací sítě"));
}

TEST_F(ParameterWindowsTest, PointNamePromptGivesTheTypedName)
{
    TForm7 form7;
    // AskName waits until the dialog closes. The zero-delay timer runs inside the dialog's event
    // loop, types the name and clicks Button1, so AskName can return.
    QTimer::singleShot(0, &form7, [&form7] {
        form7.Edit1->setText(QString::fromUtf16(u"Žižkov"));
        form7.Button1->click();
    });
    EXPECT_EQ(form7.AskName(), "Žižkov");
}

} // namespace
} // namespace zx::test
