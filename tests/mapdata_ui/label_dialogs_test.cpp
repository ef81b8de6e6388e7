// The label entry dialogs and the label list, driven as the user drives them.

#include "mapdata/label_file.h"
#include "mapdata/ui/label_entry_dialog.h"
#include "mapdata/ui/label_list_window.h"

#include "platform/text_qt.h"
#include "tests/support/fake_platform.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"
#include "widgets/rs_graphic_controls.h"
#include "widgets/transparent_button.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace zx {
namespace {

// The fixture puts labelSets back around each test. The fake platform answers the file, font and
// colour dialogs from queued answers and records each dialog and message box shown.
class LabelDialogs : public test::StateResetTest<labelSets> {
protected:
    test::FakePlatform platform;
    test::TempDir dir;
};

// Slot n of the set prepared as the window does, then the dialog answered by answer.
void Place(TLabelEntryDialog& dialog, int set, const std::function<void()>& answer)
{
    // at() throws for a set number out of range. BeginLabel reserves the set's next slot at pixel
    // (100, 80), which the assert in this void helper checks.
    LabelSet& s = labelSets.Sets.at(static_cast<std::size_t>(set));
    ASSERT_TRUE(BeginLabel(s, 100, 80));
    // answer is put in ShowModally, so its clicks act while ShowForSet has the dialog shown.
    dialog.ShowModally = answer;
    dialog.ShowForSet(set);
}

TEST_F(LabelDialogs, ConfirmedLabelTakesTextFontBackgroundAndAnchoring)
{
    TForm39 form;
    // The queued font is bold, which the test expects to be stored as Style 1, with colour
    // 0x0000FF and charset 238.
    platform.fontDialog.answers.push_back({"Times New Roman", 14, true, false, false, false, 0x0000FF, 238});
    platform.colourDialog.answers.push_back(0x00FFFF);
    Place(form, 0, [&] {
        form.Edit1->setText(QString(75, u'x'));  // pasted: the first 60 stay
        // Button2 takes the queued font, and TransparentButton1Click takes the queued colour
        // 0x00FFFF as the background. CheckBox2 anchors the label, and Button3 confirms it.
        form.Button2->click();
        form.TransparentButton1Click();
        form.CheckBox2->setChecked(true);
        form.Button3->click();
    });
    const LabelSet& set = labelSets.UserMapLabels();
    EXPECT_TRUE(set.LabelAccepted);
    EXPECT_EQ(set.LabelCount, 1);
    EXPECT_EQ(set.Labels.Text[1], std::string(60, 'x'));
    EXPECT_EQ(set.Labels.Font[1].Name, "Times New Roman");
    EXPECT_EQ(set.Labels.Font[1].Size, 14);
    EXPECT_EQ(set.Labels.Font[1].Style, 1);
    EXPECT_EQ(set.Labels.Font[1].Colour, 0x0000FFu);
    EXPECT_EQ(set.Labels.Font[1].Charset, 238);
    EXPECT_EQ(set.Labels.Background[1], 0x00FFFFu);
    EXPECT_TRUE(set.Labels.Anchored[1]);
    EXPECT_FALSE(set.Labels.Transparent[1]);
    // PixelX is the 100 passed to BeginLabel in Place.
    EXPECT_EQ(set.Labels.PixelX[1], 100);
}

TEST_F(LabelDialogs, StornoOnTheThirdLabelGivesItsSlotBack)
{
    TForm39 form;
    for (int i = 0; i < 2; ++i)
        Place(form, 0, [&] {
            form.Edit1->setText(QStringLiteral("popis"));
            form.Button3->click();
        });
    Place(form, 0, [&] {
        form.Edit1->setText(QStringLiteral("zrušený"));
        // Button1 cancels, so the third slot is given back. The count stays at the two confirmed
        // labels, and LabelAccepted is cleared.
        form.Button1->click();
    });
    EXPECT_EQ(labelSets.UserMapLabels().LabelCount, 2);
    EXPECT_FALSE(labelSets.UserMapLabels().LabelAccepted);
    // Closed by the window's frame: the same.
    Place(form, 0, [] {});
    EXPECT_EQ(labelSets.UserMapLabels().LabelCount, 2);
}

TEST_F(LabelDialogs, TransparentTextBoxColours)
{
    // Transparent: white, unless the font is white too; otherwise the background.
    EXPECT_EQ(LabelEditColour(true, 0x00FF00, 0x000000), 0xFFFFFFu);
    // The arguments are transparent, background and font colour. Transparent gives white, or black
    // when the font is white, while opaque gives the background.
    EXPECT_EQ(LabelEditColour(true, 0x00FF00, 0xFFFFFF), 0x000000u);
    EXPECT_EQ(LabelEditColour(false, 0x00FF00, 0xFFFFFF), 0x00FF00u);

    TForm39 form;
    Place(form, 0, [&] {
        // Checking CheckBox1 makes the label transparent, disables the background button and makes
        // the text box white.
        form.CheckBox1->click();
        EXPECT_FALSE(form.TransparentButton1->isEnabled());
        EXPECT_EQ(form.EditColour(), 0xFFFFFFu);
        form.Button3->click();
    });
    EXPECT_TRUE(labelSets.UserMapLabels().Labels.Transparent[1]);
}

TEST_F(LabelDialogs, EachMapViewModeKeepsItsOwnFont)
{
    TForm28 form;
    // Only one font answer is queued, so the second font dialog finds nothing and counts as
    // cancelled.
    platform.fontDialog.answers.push_back({"Courier New", 12, false, true, false, false, 0, 1});
    Place(form, 1, [&] {
        form.Button2->click();
        form.Button3->click();
    });
    Place(form, 2, [&] {
        form.Button2->click();  // cancelled: nothing queued
        form.Button3->click();
    });
    Place(form, 1, [&] {
        form.Button2->click();
        form.Button3->click();
    });
    ASSERT_EQ(platform.fontDialog.shown.size(), 3u);
    // Set 2 has never had a font chosen, so its dialog does not start from set 1's choice. Set 1's
    // second dialog does start from it.
    EXPECT_NE(platform.fontDialog.shown[1].family, "Courier New");  // computed points: still the first font
    EXPECT_EQ(platform.fontDialog.shown[2].family, "Courier New");  // identical points: their own choice
    EXPECT_EQ(labelSets.MapViewLabels(1).Labels.Font[2].Name, "Courier New");
    EXPECT_NE(labelSets.MapViewLabels(2).Labels.Font[1].Name, "Courier New");
}

TEST_F(LabelDialogs, A3DLabelStartsEmptyAndIsNeverAnchored)
{
    // A background on the user map and an old text in the 3D set are planted here. The test can
    // then check that TForm48 starts empty with a white background and has no anchoring box.
    labelSets.UserMapLabels().Labels.Background[1] = 0x123456;
    LabelSet& view3D = labelSets.View3DLabels();
    view3D.Labels.Text[1] = "starý";
    view3D.Labels.Transparent[1] = true;
    view3D.Labels.Background[1] = 0x00FF00;
    TForm48 form;
    EXPECT_EQ(form.CheckBox2, nullptr);
    Place(form, 3, [&] {
        EXPECT_TRUE(form.Edit1->text().isEmpty());
        EXPECT_EQ(form.TransparentButton1->Color(), 0xFFFFFFu);
        EXPECT_TRUE(form.TransparentButton1->isEnabled());
        form.Edit1->setText(QStringLiteral("vrchol"));
        form.Button3->click();
    });
    EXPECT_TRUE(view3D.LabelAccepted);
    EXPECT_FALSE(view3D.Labels.Anchored[1]);
    EXPECT_EQ(view3D.Labels.Text[1], "vrchol");
}

// Three labels of set 0: "jedna" visible, "dva" hidden, "tři" visible.
void ThreeLabels()
{
    LabelSet& s = labelSets.UserMapLabels();
    const char* texts[] = {"jedna", "dva", "tři"};
    for (int i = 1; i <= 3; ++i) {
        // Labels are begun at pixels (10,10), (20,20) and (30,30). Only the first is anchored, and
        // CompleteLabel gives each the same S-JTSK position.
        BeginLabel(s, i * 10, i * 10);
        s.Labels.Text[static_cast<std::size_t>(i)] = texts[i - 1];
        s.Labels.Anchored[static_cast<std::size_t>(i)] = i == 1;
        CompleteLabel(s, 1043000.0L, 742000.0L);
    }
    s.Labels.Visible[2] = false;
}

TEST_F(LabelDialogs, ListShowsTheLabelsAndOkStoresTheEdits)
{
    ThreeLabels();
    TForm46 form;
    form.ShowUserLabelList(0);
    ASSERT_EQ(form.CheckListBox1->count(), 3);
    // List rows count from 0, so row 1 is "dva", which is hidden and therefore unchecked.
    EXPECT_EQ(form.CheckListBox1->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(form.Edit1->text(), "jedna");
    EXPECT_EQ(form.rsGraphicEdit1->Text(), Cp1250ToQString("plovoucí popis"));
    form.CheckListBox1->setCurrentRow(2);
    EXPECT_EQ(form.rsGraphicEdit1->Text(), Cp1250ToQString("pevný popis"));
    // Edit1Change copies the 61 typed letters to the current row cut to 60.
    form.Edit1->setText(QString(61, u'a'));
    form.Edit1Change();
    EXPECT_EQ(form.CheckListBox1->item(2)->text(), QString(60, u'a'));
    form.SpeedButton1Click();  // "zapnout vše"
    // The list works on a copy, so the set still has label 2 hidden until Button1 accepts the
    // edits.
    EXPECT_EQ(labelSets.UserMapLabels().Labels.Visible[2], false);  // only the copy changed so far
    form.Button1->click();
    const LabelSet& s = labelSets.UserMapLabels();
    EXPECT_FALSE(form.LabelListCancelled);
    EXPECT_TRUE(s.Labels.Visible[2]);
    EXPECT_EQ(s.Labels.Text[3], std::string(60, 'a'));
    EXPECT_TRUE(s.LabelsOn);
    EXPECT_TRUE(s.LabelsDrawn);
}

TEST_F(LabelDialogs, StornoLeavesTheSetAndZrusitEmptiesIt)
{
    ThreeLabels();
    TForm46 form;
    form.ShowUserLabelList(0);
    // After SpeedButton2, cancelling with Button2 leaves the set as it was, so label 1 stays
    // visible.
    form.SpeedButton2Click();
    form.Button2->click();
    EXPECT_TRUE(form.LabelListCancelled);
    EXPECT_TRUE(labelSets.UserMapLabels().Labels.Visible[1]);

    form.ShowUserLabelList(0);
    // Button3 empties the set: the count drops to 0, labels are switched off and texts are
    // cleared. An empty list then disables editing, Button3 and saving.
    form.Button3->click();
    const LabelSet& s = labelSets.UserMapLabels();
    EXPECT_FALSE(form.LabelListCancelled);
    EXPECT_EQ(s.LabelCount, 0);
    EXPECT_FALSE(s.LabelsOn);
    EXPECT_EQ(s.Labels.Text[1], "");

    form.ShowUserLabelList(0);
    EXPECT_EQ(form.CheckListBox1->count(), 0);
    EXPECT_FALSE(form.Edit1->isEnabled());
    EXPECT_FALSE(form.Button3->isEnabled());
    EXPECT_FALSE(form.SpeedButton4->isEnabled());
}

TEST_F(LabelDialogs, SavedVisibleLabelsLoadIntoTheListAndStornoKeepsTheSet)
{
    ThreeLabels();
    TForm46 form;
    form.ShowUserLabelList(0);
    // With only visible labels saved, the hidden "dva" is left out of the file. The name given
    // without an extension is written as popisy.zml.
    form.CheckBox2->setChecked(true);  // "uložit pouze viditelné"
    platform.fileDialog.answers.push_back(dir.file("popisy"));
    form.SpeedButton4Click();
    // The dialog asks nothing about an existing file, and nothing else does.
    ASSERT_EQ(platform.fileDialog.shown.size(), 1u);
    EXPECT_FALSE(platform.fileDialog.shown[0].confirmOverwrite);
    ASSERT_TRUE(std::filesystem::exists(dir.file("popisy.zml")));
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    // The file named as it is written, without its folder.
    EXPECT_EQ(platform.messageBox.shown[0].text, "Soubor uživatelských popisů popisy.zml byl uložen");

    // Clearing labelSets shows that loading fills only the list's copy. Row 1 is "tři" because
    // "dva" was not saved, and cancelling leaves the set empty.
    labelSets = LabelSets{};
    form.ShowUserLabelList(0);
    platform.fileDialog.answers.push_back(dir.file("popisy.zml"));
    form.SpeedButton9Click();
    ASSERT_EQ(form.CheckListBox1->count(), 2);
    EXPECT_EQ(QStringToCp1250(form.CheckListBox1->item(1)->text()), "tři");
    EXPECT_TRUE(form.Edit1->isEnabled());
    form.Button2->click();
    EXPECT_EQ(labelSets.UserMapLabels().LabelCount, 0);

    form.ShowUserLabelList(0);
    platform.fileDialog.answers.push_back(dir.file("popisy.zml"));
    // Loading again and accepting with Button1 puts the two saved labels into the set.
    form.SpeedButton9Click();
    form.Button1->click();
    EXPECT_EQ(labelSets.UserMapLabels().LabelCount, 2);
    EXPECT_EQ(labelSets.UserMapLabels().Labels.Text[2], "tři");
}

TEST_F(LabelDialogs, ARefusedFileLeavesTheListAsItWas)
{
    ThreeLabels();
    // A file of 100 zero bytes is refused with an error message. The list count, its rows and its
    // working copy keep the three labels.
    test::WriteFileBytes(dir.file("short.zml"), std::string(100, '\0'));
    TForm46 form;
    form.ShowUserLabelList(0);
    platform.fileDialog.answers.push_back(dir.file("short.zml"));
    form.SpeedButton9Click();
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].title, "Chyba");
    EXPECT_EQ(form.LabelListCount, 3);
    EXPECT_EQ(form.CheckListBox1->count(), 3);
    EXPECT_EQ(form.LabelListWorking.Text[2], "dva");
}

} // namespace
} // namespace zx
