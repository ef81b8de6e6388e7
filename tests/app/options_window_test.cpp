/*
 * Exercises the options window TForm53 against the global settings, environment and sheetState.
 * Button1Click reads the controls and refuses when a required limit edit is empty. Otherwise it
 * writes settings and reports through the OnHeightLabels and OnOptionsApplied callbacks, while the
 * height radio buttons and CheckBox6 act on settings at once. Button2Click and Button3Click save
 * and load a configuration file through the FakePlatform's file dialog, whose queued answers
 * choose the file and whose records show each dialog and message box.
 */
#include "app/options_window.h"

#include "core/settings.h"
#include "sheets/sheet_state.h"
#include "tests/app/window_geometry.h"
#include "tests/support/fake_platform.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"
#include "widgets/page_control98.h"
#include "widgets/rs_graphic_controls.h"
#include "widgets/um_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QDateEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zx {
namespace {

// The tests compare these globals with freshly built Settings and SheetState, so they rely on the
// fixture bringing them back between tests.
class OptionsWindow : public test::StateResetTest<settings, environment, sheetState> {
protected:
    // Records every message box and file dialog and answers them from queued answers; with none
    // queued, a file dialog is cancelled.
    test::FakePlatform platform;
};

TEST_F(OptionsWindow, OkWithTheDefaultsOnlyRelabels)
{
    TForm53 form;
    HeightModeLabels labels;
    int relabelled = 0, applied = 0;
    form.OnHeightLabels = [&](const HeightModeLabels& l) {
        labels = l;
        ++relabelled;
    };
    form.OnOptionsApplied = [&](const OptionsApplyResult& result) {
        ++applied;
        EXPECT_FALSE(result.FederalSmoNamesInChanged);
        EXPECT_TRUE(result.HeightPopupEnabled);
    };
    form.Button1Click();
    EXPECT_EQ(relabelled, 1);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(labels.mapCaption, "Nadm.výška [m]");
    EXPECT_EQ(labels.checked, HeightPopupItem::Normal);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(platform.messageBox.shown.empty());
    // With untouched controls the OK click writes back the values a default Settings holds.
    const Settings defaults;
    EXPECT_EQ(settings.GeoDecimals, defaults.GeoDecimals);
    EXPECT_EQ(settings.SheetInfoMillis, defaults.SheetInfoMillis);
    EXPECT_EQ(settings.ProtocolTitle, defaults.ProtocolTitle);
    EXPECT_EQ(settings.S42Method, defaults.S42Method);
}

// The window's own graphic check boxes sit among Qt's: no white bar across
// their rows, and a checked one shows a tick drawn in its box.
TEST_F(OptionsWindow, GraphicCheckBoxesStandOnTheWindowsBackground)
{
    TForm53 form;
    form.resize(900, 600);
    form.show();
    TrsGraphicCheckBox* box = form.rsGraphicCheckBox2;
    box->SetChecked(true);
    // At 600 pixels wide most of the box is empty row. The pixel two from its right edge, at mid
    // height, must be the window colour, not a bar drawn across the row.
    box->resize(600, box->height());  // stretched across its row as the layout does
    const QImage picture = box->grab().toImage();
    const QColor background = form.palette().color(QPalette::Window);
    EXPECT_EQ(picture.pixelColor(picture.width() - 2, picture.height() / 2).rgb(), background.rgb());
    EXPECT_EQ(box->CheckStyle(), csDefault);
}

TEST_F(OptionsWindow, EmptyMaxLimitKeepsTheWindowOpenAndAppliesNothing)
{
    TForm53 form;
    int applied = 0;
    form.OnOptionsApplied = [&](const OptionsApplyResult&) { ++applied; };
    // These changes are made before the failing click to show that an empty edit stops all of
    // them, not just its own value.
    form.rsGraphicCheckBox1->SetChecked(true);
    form.ComboBox4->setCurrentIndex(1);
    form.ComboBox2->setCurrentIndex(2);
    // With umValidEdit2 empty, Button1Click shows a critical message naming Max Z and returns
    // without accepting.
    form.umValidEdit2->setText(QString());
    form.Button1Click();
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].icon, platform::MessageIcon::Critical);
    EXPECT_NE(platform.messageBox.shown[0].text.find("Max Z"), std::string::npos);
    EXPECT_EQ(applied, 0);
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_FALSE(settings.AllowSheetNameEdit);
    EXPECT_EQ(settings.FerroLongitude, 17.6666666667L);
    EXPECT_EQ(settings.SheetInfoMillis, 2000);

    // With a value in the edit the same controls apply: AllowSheetNameEdit comes on,
    // SheetInfoMillis becomes 1500 and the limit becomes 900.
    form.umValidEdit2->setText(QStringLiteral("900"));
    form.Button1Click();
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(settings.AllowSheetNameEdit);
    EXPECT_EQ(settings.SheetInfoMillis, 1500);
    EXPECT_EQ(settings.MapLimitMaxZ, 900.0L);
}

TEST_F(OptionsWindow, FederalInputNamesSwapTheTownTable)
{
    TForm53 form;
    form.rsGraphicCheckBox7->SetChecked(true);
    form.Button1Click();
    EXPECT_TRUE(settings.FederalSmoNamesIn);
    // Turning the check box on replaces the town names; turning it off again restores the names
    // and both origins to those of a fresh SheetState.
    EXPECT_NE(sheetState.SmoTownNames, SheetState{}.SmoTownNames);
    form.rsGraphicCheckBox7->SetChecked(false);
    form.Button1Click();
    const SheetState fresh;
    EXPECT_EQ(sheetState.SmoTownNames, fresh.SmoTownNames);
    EXPECT_EQ(sheetState.SmoTownOriginX, fresh.SmoTownOriginX);
    EXPECT_EQ(sheetState.SmoTownOriginY, fresh.SmoTownOriginY);
}

TEST_F(OptionsWindow, HeightButtonsActAtOnce)
{
    TForm53 form;
    // A height radio button changes settings without Button1Click. RadioButton12 sets both normal
    // and EVRS input and greys CheckBox2; RadioButton5 clears normal input and enables CheckBox2
    // again.
    form.RadioButton12->click();
    EXPECT_TRUE(settings.NormalHeightInput);
    EXPECT_TRUE(settings.EvrsNrHeightInput);
    EXPECT_FALSE(form.CheckBox2->isEnabled());
    form.RadioButton5->click();
    EXPECT_FALSE(settings.NormalHeightInput);
    EXPECT_TRUE(form.CheckBox2->isEnabled());

    // ApplyHeightMode maps a mode number onto the controls: 3 gives RadioButton5 with CheckBox2
    // ticked, and 5 gives RadioButton11 with CheckBox2 greyed.
    form.ApplyHeightMode(3);
    EXPECT_TRUE(form.RadioButton5->isChecked());
    EXPECT_TRUE(form.CheckBox2->isChecked());
    form.ApplyHeightMode(5);
    EXPECT_TRUE(form.RadioButton11->isChecked());
    EXPECT_FALSE(form.CheckBox2->isEnabled());
}

TEST_F(OptionsWindow, TerrainHeightsToggledTwice)
{
    // Set before the window is built, and CheckBox6 is asserted enabled right after construction.
    environment.SrtmPresent = true;
    TForm53 form;
    ASSERT_TRUE(form.CheckBox6->isEnabled());
    form.RadioButton5->click();
    form.CheckBox6->click();
    EXPECT_TRUE(settings.HeightFromSrtm);
    // While heights come from SRTM, RadioButton5 is greyed. Switching SRTM off again leaves
    // RadioButton4 chosen and all four height buttons enabled.
    EXPECT_FALSE(form.RadioButton5->isEnabled());
    form.CheckBox6->click();
    EXPECT_FALSE(settings.HeightFromSrtm);
    EXPECT_TRUE(form.RadioButton4->isChecked());
    for (QRadioButton* b : {form.RadioButton4, form.RadioButton5, form.RadioButton11, form.RadioButton12})
        EXPECT_TRUE(b->isEnabled());
}

TEST_F(OptionsWindow, SmallHandlers)
{
    TForm53 form;
    form.CheckBox1->click();
    EXPECT_FALSE(form.umValidEdit1->isEnabled());
    form.rsGraphicCheckBox8->Click();
    EXPECT_FALSE(form.umEdit2->isEnabled());
    form.rsGraphicCheckBox6->Click();
    EXPECT_FALSE(form.umEdit1->isEnabled());
    form.SpinEdit1->setValue(5);
    EXPECT_EQ(form.SpinEdit1->value(), 5);
}

TEST_F(OptionsWindow, EpochDateGoesToTheChosenKind)
{
    TForm53 form;
    form.RadioButton10->click();
    // The arguments are day, month and year. The epoch is the year plus elapsed days over 365: 5
    // March 2014 follows 31+28+4 = 63 elapsed days, so 2014 + 63/365 ≈ 2014.1726.
    form.DateEdit1AcceptDate(5, 3, 2014);
    EXPECT_EQ(settings.OutputEpochText, "5.3.2014");
    EXPECT_NEAR(static_cast<double>(settings.OutputEpoch), 2014 + (31 + 28 + 4) / 365.0, 1e-9);
    EXPECT_EQ(settings.InputEpochText, "");
    form.RadioButton9->click();
    // Choosing RadioButton9 resets the date edit to 1 January 2006, and the date accepted next
    // goes to TopoWgsEpochText.
    EXPECT_EQ(form.DateEdit1->date(), QDate(2006, 1, 1));
    form.DateEdit1AcceptDate(1, 7, 2010);
    EXPECT_EQ(settings.TopoWgsEpochText, "1.7.2010");
}

TEST_F(OptionsWindow, SavedFileLoadsBackIntoTheControls)
{
    test::TempDir dir;
    TForm53 form;
    form.rsGraphicCheckBox1->SetChecked(true);
    form.ComboBox11->setCurrentIndex(9);
    form.umEdit1->setText(u"Kóta"_qs);
    form.RadioButton1->setChecked(true);
    form.umValidEdit3->setText(QStringLiteral("-120"));
    // Snapshot of the controls after the edits; the second window must read back exactly this.
    const OptionsControls saved = form.ReadControls();

    // The answer has no extension, yet the file checked below is plan.cfg, so the save appends
    // .cfg.
    platform.fileDialog.answers = {dir.file("plan")};
    form.Button2Click();
    ASSERT_EQ(platform.fileDialog.shown.size(), 1u);
    EXPECT_TRUE(platform.fileDialog.shown[0].save);
    EXPECT_EQ(platform.fileDialog.shown[0].title, "Výstupní konfigurační soubor");
    EXPECT_EQ(platform.fileDialog.shown[0].filter, "konfigurační soubory (*.cfg)|*.cfg");
    ASSERT_EQ(std::filesystem::file_size(dir.file("plan.cfg")), kOptionsFileSize);
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].icon, platform::MessageIcon::Info);

    TForm53 other;
    platform.fileDialog.answers = {dir.file("plan.cfg")};
    // A fresh window loading the file ends with the same controls, so saving and loading
    // round-trip.
    other.Button3Click();
    EXPECT_EQ(platform.fileDialog.shown.back().title, "Načtení konfiguračního souboru");
    EXPECT_FALSE(platform.fileDialog.shown.back().save);
    EXPECT_EQ(other.ReadControls(), saved);
}

// A file that holds "určit ze SRTM" beside the ellipsoidal height, loaded
// where the grid is: the ellipsoidal button stays chosen but grey, and the
// keyboard still reaches the height row, at "Nadmořská BpV", the one open.
TEST_F(OptionsWindow, HeightsFromTheGridLoadedOverAnotherChoiceStayInTheKeyboardsReach)
{
    test::TempDir dir;
    environment.SrtmPresent = true;
    TForm53 form;
    form.RadioButton5->click();
    platform.fileDialog.answers = {dir.file("vyska")};
    form.Button2Click();
    // The file is written from a window with RadioButton5 chosen, then one byte is changed before
    // it is loaded back.
    std::string bytes = test::ReadFileBytes(dir.file("vyska.cfg"));
    ASSERT_EQ(bytes.size(), kOptionsFileSize);
    bytes[225] = 1;  // heights from the local elevation grid
    test::WriteFileBytes(dir.file("vyska.cfg"), bytes);

    platform.fileDialog.answers = {dir.file("vyska.cfg")};
    form.Button3Click();
    ASSERT_TRUE(form.CheckBox6->isChecked());
    EXPECT_TRUE(form.RadioButton5->isChecked());
    EXPECT_FALSE(form.RadioButton5->isEnabled());
    ASSERT_TRUE(form.RadioButton4->isEnabled());
    form.show();
    std::string all;
    // Every fault found in the tab order of the radio groups is joined into one message, so all of
    // them are reported at once.
    for (const std::string& fault : test::RadioGroupTabFaults(form))
        all += "\n  " + fault;
    EXPECT_TRUE(all.empty()) << all;

    // Tab from the box before the row lands on "Nadmořská BpV"; Space chooses it.
    form.PageControl981->SetActivePage(form.Pages[0]);
    QApplication::setActiveWindow(&form);
    form.RadioButton4->previousInFocusChain()->setFocus();
    // At most five Tab presses from the widget before RadioButton4; the loop stops as soon as
    // focus reaches it.
    for (int k = 0; k < 5 && QApplication::focusWidget() != form.RadioButton4; ++k)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form.RadioButton4);
    QTest::keyClick(form.RadioButton4, Qt::Key_Space);
    EXPECT_TRUE(form.RadioButton4->isChecked());
    EXPECT_TRUE(settings.NormalHeightInput);
}

TEST_F(OptionsWindow, CancelledDialogsChangeNothing)
{
    test::TempDir dir;
    TForm53 form;
    const OptionsControls before = form.ReadControls();
    // No answers are queued, so both the save dialog and the load dialog are cancelled.
    form.Button2Click();
    form.Button3Click();
    EXPECT_EQ(platform.fileDialog.shown.size(), 2u);
    EXPECT_TRUE(platform.messageBox.shown.empty());
    EXPECT_EQ(form.ReadControls(), before);
}

TEST_F(OptionsWindow, SaveWithAnEmptyMaxLimitStopsBeforeTheDialog)
{
    TForm53 form;
    // umValidEdit4, emptied here, is checked before Button2Click opens the file dialog: the
    // critical message comes and no dialog is shown.
    form.umValidEdit4->setText(QString());
    form.Button2Click();
    EXPECT_TRUE(platform.fileDialog.shown.empty());
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].icon, platform::MessageIcon::Critical);
}

} // namespace
} // namespace zx
