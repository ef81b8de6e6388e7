// The designation pages driven as the user drives them: tabs clicked, scale
// buttons pressed, list items chosen, spin edits typed into, and the panel
// buttons pressed, with the designation field read back after each step.

#include "sheets/ui/designation_pages.h"

#include "core/settings.h"
#include "platform/text_qt.h"
#include "sheets/designation_parser.h"
#include "sheets/sheet_state.h"
#include "sheets/topo_sheets.h"
#include "sheets/ui/spin_edit.h"
#include "tests/support/fake_platform.h"
#include "tests/support/state_reset.h"
#include "widgets/float_edit.h"
#include "widgets/page_control98.h"
#include "widgets/um_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zx::test {
namespace {

// Runs at both SetUp and TearDown, so each test begins with and leaves behind these program-wide
// objects as ResetStates sets them. The tests write settings directly and read sheetState,
// designationState, designationPages and flags back, so state left by one test would reach the
// next.
void ResetState() { ResetStates(settings, flags, sheetState, designationState, topoState, designationPages); }

// The map-position panel as the main window lays it out: the page control
// with its six tab sheets, the designation field, the readings, the height and
// the two controls the window puts on the pages itself.
class DesignationPagesTest : public ::testing::Test {
protected:
    // Builds the panel in a fixed order. Every field of DesignationPanelControls is filled first,
    // the fixture copy is taken, and only then is TDesignationPages constructed with that set.
    // PanelButtons exists only after that constructor, so it is added to the layout last.
    void SetUp() override
    {
        ResetState();
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        DesignationPanelControls c;
        c.PageControl981 = new TPageControl98;
        // ClickTab passes a DesignationPage value as the tab index, so these six captions must
        // stay in that enum's order. The tests rely on it: Pages[1] must turn bold when TopoS42 is
        // clicked, and the checkbox and radio buttons below go on pages 1 and 4.
        const char16_t* captions[] = {u"ZM", u"TOPO (S-42)", u"TOPO (WGS)", u"SMO/KM-JTSK", u"1:2880", u"TL"};
        for (std::size_t k = 0; k < 6; ++k) {
            auto* page = new TTabSheet98;
            page->SetCaption(QString::fromUtf16(captions[k]));
            page->setLayout(new QGridLayout);
            page->SetPageControl(c.PageControl981);
            c.Pages[k] = page;
        }
        c.CheckBox3 = new QCheckBox(QStringLiteral("redukované km souřadnice"));
        // The reduced-km checkbox sits on the TOPO (S-42) page, the one index 1 refers to. The
        // TopoS42 test clicks it there and expects its effect to reach the shared reading labels.
        static_cast<QGridLayout*>(c.Pages[1]->layout())->addWidget(c.CheckBox3, 0, 0);
        c.RadioButton13 = new QRadioButton(QStringLiteral("Gusterberg"));
        // gusterbergOff is kept only in the fixture because the controls struct has no slot for
        // it. Both buttons are placed in page 4's layout, so they share a parent and Qt's
        // auto-exclusive radio buttons make checking one uncheck the other. Gusterberg starts
        // checked.
        gusterbergOff = new QRadioButton(QStringLiteral("Svatý Štěpán"));
        c.RadioButton13->setChecked(true);
        static_cast<QGridLayout*>(c.Pages[4]->layout())->addWidget(c.RadioButton13, 0, 0);
        static_cast<QGridLayout*>(c.Pages[4]->layout())->addWidget(gusterbergOff, 0, 1);
        c.Edit1 = new QLineEdit;
        c.Label10 = new QLabel(QStringLiteral("Z  [mm]"));
        c.Label11 = new QLabel(QStringLiteral("J  [mm]"));
        // The two reading edits get their frame hints here. The TopoS42 test expects the
        // horizontal hint back under reduced km readings and an empty hint on the TopoWgs page, so
        // the pages must overwrite these tooltips.
        auto* z = new TumValidEdit;
        auto* j = new TumValidEdit;
        z->setToolTip(QStringLiteral("údaj z horizontálního rámu"));
        j->setToolTip(QStringLiteral("údaj z vertikálního rámu"));
        c.umValidEdit1 = z;
        c.umValidEdit2 = j;
        c.Label29 = new QLabel(QStringLiteral("Nadm.výška [m]"));
        c.FloatEdit6 = new TFloatEdit;
        // The pages hold a pointer to the fixture's int, so SpeedButton19 changes this member. The
        // PanelButtons test reads it back at 1 after four presses. The member outlives the pages
        // because TearDown destroys the window first.
        c.ReadingOrientation = &orientation;
        for (QWidget* w : {static_cast<QWidget*>(c.PageControl981), static_cast<QWidget*>(c.Edit1),
                           static_cast<QWidget*>(c.Label10), static_cast<QWidget*>(c.Label11),
                           static_cast<QWidget*>(z), static_cast<QWidget*>(j), static_cast<QWidget*>(c.Label29),
                           static_cast<QWidget*>(c.FloatEdit6)})
            layout->addWidget(w);
        // The copy is taken after every pointer is set, so the fixture and the pages refer to the
        // same widgets. Tests reach controls through this copy.
        controls = c;
        // The pages are parented to the window, which owns and deletes them. The fixture's raw
        // pointer is never deleted and is not used after TearDown.
        pages = new TDesignationPages(c, window.get());
        layout->addWidget(pages->PanelButtons);
    }

    void TearDown() override
    {
        // Destroying the window deletes every widget that controls and pages point to, so neither
        // may be used after this line. The program-wide objects are reset only once the widgets
        // are gone.
        window.reset();
        ResetState();
    }

    // Clicks through the page control as a user would, using the enum value as the tab index.
    void ClickTab(DesignationPage page) { controls.PageControl981->ClickTab(static_cast<int>(page)); }
    // Reads the field as the tests compare it: the QString is converted through QStringToCp1250
    // into a std::string.
    std::string Designation() const { return QStringToCp1250(controls.Edit1->text()); }
    // On the round mark, which a wide button's middle may miss.
    static void MouseClick(QRadioButton* button)
    {
        // A point 6 px from the left edge at half the height. For example, a button 20 px high is
        // clicked at (6, 10), which keeps the click on the indicator however wide the text makes
        // the button.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    static void Choose(QComboBox* combo, const char* item)
    {
        // When the item is missing, the fatal assertion returns only from Choose, and the test
        // goes on with the failure recorded. setCurrentIndex emits currentIndexChanged but not
        // activated, so the results these tests expect come from the pages' handling of index
        // changes.
        const int index = combo->findText(Cp1250ToQString(item));
        ASSERT_GE(index, 0) << item;
        combo->setCurrentIndex(index);
    }

    // Records shown message boxes in messageBox.shown, with their text and icon, for the tests to
    // inspect.
    FakePlatform platform;
    // Starts at 1. The orientation button cycles through four values, so four presses return it to
    // 1.
    int orientation = 1;
    std::unique_ptr<QWidget> window;
    DesignationPanelControls controls;
    QRadioButton* gusterbergOff = nullptr;
    TDesignationPages* pages = nullptr;
};

TEST_F(DesignationPagesTest, StartsOnTheZmPageWithItsFirstSheet)
{
    // The pages start on the ZM tab with the first sheet number and the field read-only. This test
    // does not set AllowSheetNameEdit.
    EXPECT_EQ(pages->ActivePage(), DesignationPage::Zm);
    EXPECT_EQ(Designation(), "01");
    EXPECT_TRUE(controls.Edit1->isReadOnly());
    EXPECT_TRUE(controls.Pages[0]->TabFont().bold());
    EXPECT_EQ(controls.Label10->text(), QStringLiteral("Z [mm]"));

    // At the 1:10 000 scale, the part list (ComboBox10) is enabled and the 1:25 000 quadrant list
    // (ComboBox9) is disabled.
    pages->RadioButton19->click();  // 10000
    EXPECT_TRUE(pages->ComboBox10->isEnabled());
    EXPECT_FALSE(pages->ComboBox9->isEnabled());
    Choose(pages->ComboBox2, "12");
    Choose(pages->ComboBox8, "4");
    Choose(pages->ComboBox10, "05");
    // The number, the two quadrant digits and the two-digit part chosen above: 12, 1 then 4, and
    // 05 give "12-14-05".
    EXPECT_EQ(Designation(), "12-14-05");
    // Going to 1:25 000 keeps the number and quadrants chosen so far. Only the 1:25 000 digit is
    // added, giving "12-142".
    pages->RadioButton18->click();  // 25000
    Choose(pages->ComboBox9, "2");
    EXPECT_EQ(Designation(), "12-142");
    pages->RadioButton15->click();
    // RadioButton15 leaves only the number, and the deeper quadrant list is disabled.
    EXPECT_EQ(Designation(), "12");
    EXPECT_FALSE(pages->ComboBox7->isEnabled());
}

TEST_F(DesignationPagesTest, TopoS42PageComposesLargeScalesAndFollowsTheZone)
{
    // Set before the tab is clicked, because the height label and hint are expected to change on
    // this page with these settings.
    settings.NormalHeightInput = false;
    settings.EllipsoidalPerSystem = true;
    ClickTab(DesignationPage::TopoS42);
    EXPECT_EQ(Designation(), "M-33-29");
    EXPECT_EQ(controls.Label29->text(), QStringLiteral("Hel(Kras) [m]"));
    EXPECT_EQ(controls.FloatEdit6->toolTip(), QStringLiteral("elipsoidická výška"));
    EXPECT_TRUE(controls.Pages[1]->TabFont().bold());
    EXPECT_TRUE(controls.Pages[1]->TabFont().underline());
    EXPECT_FALSE(controls.Pages[0]->TabFont().bold());

    // At 1:5000, the three-digit part list (ComboBox16) is enabled and ComboBox13 is disabled. The
    // part is written in brackets after the sheet: "M-33-71-(123)".
    pages->RadioButton24->click();  // 5000
    EXPECT_TRUE(pages->ComboBox16->isEnabled());
    EXPECT_FALSE(pages->ComboBox13->isEnabled());
    Choose(pages->ComboBox12, "71");
    Choose(pages->ComboBox16, "123");
    EXPECT_EQ(Designation(), "M-33-71-(123)");
    // At 1:500, three single digits are appended after the 1:5000 part: 4, 1 and 2 give "-412".
    pages->RadioButton27->click();  // 500
    Choose(pages->ComboBox17, "4");
    Choose(pages->ComboBox18, "1");
    Choose(pages->ComboBox19, "2");
    EXPECT_EQ(Designation(), "M-33-71-(123)-412");

    // Going back to 1:100 000 drops both the 1:5000 and 1:500 parts. Changing the zone to 34
    // refills ComboBox12 with six sheets and selects "61".
    pages->RadioButton20->click();  // 100000
    Choose(pages->ComboBox11, "34");
    EXPECT_EQ(pages->ComboBox12->count(), 6);
    EXPECT_EQ(Designation(), "M-34-61");

    // Reduced km readings: their own labels and hints, no orientation.
    controls.CheckBox3->click();
    // Ticking the checkbox replaces the frame labels with " Y-red"/" X-red", disables the
    // orientation button and keeps the horizontal-frame hint.
    EXPECT_EQ(controls.Label10->text(), QStringLiteral(" Y-red"));
    EXPECT_EQ(controls.Label11->text(), QStringLiteral(" X-red"));
    EXPECT_FALSE(pages->SpeedButton19->isEnabled());
    EXPECT_EQ(controls.umValidEdit1->toolTip(), QStringLiteral("údaj z horizontálního rámu"));
    // On another page the readings are frame readings again.
    ClickTab(DesignationPage::TopoWgs);
    EXPECT_EQ(controls.Label10->text(), QStringLiteral("Z [mm]"));
    EXPECT_TRUE(pages->SpeedButton19->isEnabled());
    EXPECT_TRUE(controls.umValidEdit1->toolTip().isEmpty());
    // The WGS page keeps its own choices and writes the sheet with three digits: "029" where the
    // S-42 page shows "29".
    EXPECT_EQ(Designation(), "M-33-029");
    EXPECT_EQ(controls.Label29->text(), QStringLiteral("Hel(WGS84) [m]"));
    // Back on the page its choices are as they were left.
    ClickTab(DesignationPage::TopoS42);
    // The S-42 page still shows the zone-34 sheet and the reduced labels, since the checkbox
    // stayed ticked. Unticking it restores the frame labels and the orientation button.
    EXPECT_EQ(Designation(), "M-34-61");
    EXPECT_EQ(controls.Label10->text(), QStringLiteral(" Y-red"));
    controls.CheckBox3->click();
    EXPECT_EQ(controls.Label10->text(), QStringLiteral("Z [mm]"));
    EXPECT_TRUE(pages->SpeedButton19->isEnabled());
}

TEST_F(DesignationPagesTest, SmoPageRepairsItsSpinEdits)
{
    // With AllowSheetNameEdit set, the field stays read-only on the SMO page but becomes editable
    // on the ZM page at the end of this test.
    settings.AllowSheetNameEdit = true;
    ClickTab(DesignationPage::Smo);
    EXPECT_EQ(pages->ComboBox1->count(), 202);
    EXPECT_EQ(Designation(), "AŠ 0-0");
    EXPECT_TRUE(controls.Edit1->isReadOnly());  // never typed over on this page

    // At 1:200, the designation gains "/1/0-0". SpinEdits[6] is enabled and SpinEdits[3] is not.
    pages->RadioButton9->click();  // 200
    EXPECT_EQ(Designation(), "AŠ 0-0/1/0-0");
    EXPECT_TRUE(pages->SpinEdits[6]->isEnabled());
    EXPECT_FALSE(pages->SpinEdits[3]->isEnabled());

    pages->SpinEdits[0]->SetText(QStringLiteral("5"));
    // The spin edit corrects typed values: 7 becomes 4 in SpinEdits[2], an empty text becomes 0
    // and the non-digit "x" becomes 0.
    pages->SpinEdits[2]->SetText(QStringLiteral("7"));
    EXPECT_EQ(pages->SpinEdits[2]->Text(), QStringLiteral("4"));
    EXPECT_EQ(Designation(), "AŠ 5-0/4/0-0");
    pages->SpinEdits[0]->SetText(QString());
    EXPECT_EQ(pages->SpinEdits[0]->Text(), QStringLiteral("0"));
    pages->SpinEdits[7]->SetText(QStringLiteral("x"));
    EXPECT_EQ(pages->SpinEdits[7]->Text(), QStringLiteral("0"));
    // stepBy(3) from 0 gives 3, which shows up in the second-to-last group: "AŠ 0-0/4/3-0".
    pages->SpinEdits[6]->stepBy(3);
    EXPECT_EQ(Designation(), "AŠ 0-0/4/3-0");

    Choose(pages->ComboBox1, "BRNO");
    EXPECT_EQ(Designation(), "BRNO 0-0/4/3-0");
    // Choosing a town also stores its nomenclature in designationPages, the same value
    // SmoNomenclatureOfTown gives for "BRNO" with false. The next check rules out an empty value
    // matching an empty value.
    EXPECT_EQ(designationPages.SelectedSmoNomenclature, SmoNomenclatureOfTown("BRNO", false));
    EXPECT_FALSE(designationPages.SelectedSmoNomenclature.empty());
    // At 1:50 000, the designation is the town alone and every spin edit is disabled.
    pages->RadioButton34->click();  // 50000
    EXPECT_EQ(Designation(), "BRNO");
    for (TSpinEdit* edit : pages->SpinEdits)
        EXPECT_FALSE(edit->isEnabled());

    // On the ZM page the same setting lets the designation be typed over.
    ClickTab(DesignationPage::Zm);
    EXPECT_FALSE(controls.Edit1->isReadOnly());
}

TEST_F(DesignationPagesTest, CadastralPartsAndTypedTriangulationSheet)
{
    ClickTab(DesignationPage::Cadastral2880);
    // The cadastral page starts at 1:2880. At 1:1440 it appends the default part "1/3", and the
    // part list has four entries.
    EXPECT_EQ(Designation(), "ZS-I-01-01 (de)");
    pages->RadioButton62->click();  // 1440
    EXPECT_EQ(Designation(), "ZS-I-01-01 (de)-1/3");
    EXPECT_EQ(pages->ComboBox36->count(), 4);
    pages->RadioButton63->click();  // 720
    Choose(pages->ComboBox36, "4/8");
    // ComboBox3 changes the leading letter: "V" turns "ZS" into "VS" and keeps the chosen part
    // "4/8".
    Choose(pages->ComboBox3, "V");
    EXPECT_EQ(Designation(), "VS-I-01-01 (de)-4/8");
    pages->RadioButton61->click();  // 2880
    EXPECT_EQ(Designation(), "VS-I-01-01 (de)");
    // Going back to 1:2880 drops the part and both disables and empties the part list.
    EXPECT_FALSE(pages->ComboBox36->isEnabled());
    EXPECT_EQ(pages->ComboBox36->count(), 0);

    ClickTab(DesignationPage::Tl);
    EXPECT_EQ(Designation(), "LM-LM");
    EXPECT_TRUE(controls.Edit1->isReadOnly());
    // The typed mode makes the field editable and clears it. The text typed in this mode is kept
    // for the mode: it returns when the mode is chosen again, and also after a trip to the ZM tab
    // and back.
    pages->RadioButton36->click();  // typed
    EXPECT_FALSE(controls.Edit1->isReadOnly());
    EXPECT_EQ(Designation(), "");
    controls.Edit1->setText(QStringLiteral("620-1100"));
    pages->RadioButton37->click();  // Nomenklatura
    EXPECT_EQ(Designation(), "0101");
    EXPECT_TRUE(controls.Edit1->isReadOnly());
    pages->RadioButton36->click();
    EXPECT_EQ(Designation(), "620-1100");
    controls.Edit1->setText(QStringLiteral("621.25-1101.00"));
    ClickTab(DesignationPage::Zm);
    EXPECT_EQ(Designation(), "01");
    ClickTab(DesignationPage::Tl);
    EXPECT_EQ(Designation(), "621.25-1101.00");
    EXPECT_FALSE(controls.Edit1->isReadOnly());
}

// A click on the scale or mode already chosen changes nothing: the part of
// the sheet, the typed text and a designation typed over stay as they were.
TEST_F(DesignationPagesTest, ClickingTheChosenButtonAgainKeepsTheChoice)
{
    // AllowSheetNameEdit lets the ZM and TOPO cases type over their designations.
    settings.AllowSheetNameEdit = true;
    struct Case {
        const char* name;
        DesignationPage page;
        QRadioButton* TDesignationPages::*button;
        std::function<void()> change;  // what the user did after choosing
        const char* designation;
    } const cases[] = {
        {"1440, part 2/4", DesignationPage::Cadastral2880, &TDesignationPages::RadioButton62,
         [this] { Choose(pages->ComboBox36, "2/4"); }, "ZS-I-01-01 (de)-2/4"},
        {"720, part 3/7", DesignationPage::Cadastral2880, &TDesignationPages::RadioButton63,
         [this] { Choose(pages->ComboBox36, "3/7"); }, "ZS-I-01-01 (de)-3/7"},
        {"TL typed", DesignationPage::Tl, &TDesignationPages::RadioButton36,
         [this] { QTest::keyClicks(controls.Edit1, QStringLiteral("620-1100")); }, "620-1100"},
        {"ZM typed over", DesignationPage::Zm, &TDesignationPages::RadioButton16,
         [this] { controls.Edit1->setText(QStringLiteral("01-2")); }, "01-2"},
        {"TOPO S-42 typed over", DesignationPage::TopoS42, &TDesignationPages::RadioButton21,
         [this] { controls.Edit1->setText(QStringLiteral("M-33-71-B")); }, "M-33-71-B"},
        {"TOPO WGS typed over", DesignationPage::TopoWgs, &TDesignationPages::RadioButton59,
         [this] { controls.Edit1->setText(QStringLiteral("M-33-071-C")); }, "M-33-071-C"},
    };
    // Shown so the mouse clicks, the focus and the space key act as they do on a visible window.
    window->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickTab(c.page);
        // Each case names its button as a pointer to a TDesignationPages member, resolved here on
        // the current pages object.
        QRadioButton* button = pages->*c.button;
        MouseClick(button);
        ASSERT_TRUE(button->isChecked());
        c.change();
        ASSERT_EQ(Designation(), c.designation);
        // The part index is recorded even for cases on other pages. Re-clicking by mouse, by
        // click() and by the space key must then leave the button, the designation and this index
        // unchanged.
        const int part = pages->ComboBox36->currentIndex();
        MouseClick(button);
        button->click();
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_TRUE(button->isChecked());
        EXPECT_EQ(Designation(), c.designation);
        EXPECT_EQ(pages->ComboBox36->currentIndex(), part);
    }
    // A change of choice still acts.
    ClickTab(DesignationPage::Cadastral2880);
    // A real change still acts: after the 720 case, choosing 1440 resets the part to "1/3". Back
    // on TL, the text typed in the "TL typed" case returns with the typed mode.
    MouseClick(pages->RadioButton62);
    EXPECT_EQ(Designation(), "ZS-I-01-01 (de)-1/3");
    ClickTab(DesignationPage::Tl);
    MouseClick(pages->RadioButton37);
    EXPECT_EQ(Designation(), "0101");
    MouseClick(pages->RadioButton36);
    EXPECT_EQ(Designation(), "620-1100");
}

TEST_F(DesignationPagesTest, PanelButtons)
{
    // Four presses go round the orientations back to the first.
    const char* const labels[][2] = {{"Z [mm]", "S [mm]"}, {"V [mm]", "S [mm]"}, {"V [mm]", "J [mm]"}, {"Z [mm]", "J [mm]"}};
    // Each press moves both labels to the next orientation, from Z/S through V/S and V/J to Z/J,
    // and the fourth press lands back on the starting value.
    for (const auto& expected : labels) {
        pages->SpeedButton19->click();
        EXPECT_EQ(controls.Label10->text(), QString::fromLatin1(expected[0]));
        EXPECT_EQ(controls.Label11->text(), QString::fromLatin1(expected[1]));
    }
    EXPECT_EQ(orientation, 1);

    // Right click before any map is set.
    QTest::mousePress(pages->SpeedButton12, Qt::RightButton);
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown.back().text, "Není nastavena žádná mapa");

    ClickTab(DesignationPage::TopoWgs);
    pages->RadioButton59->click();
    Choose(pages->ComboBox32, "071");
    // A left press sets the shown sheet for conversion: it reports it with an Info box, sets
    // flags.OutputMapSet, and records the frame kind expected for a WGS sheet, 12, or an S-42
    // sheet, 7.
    pages->SpeedButton12->click();
    ASSERT_EQ(platform.messageBox.shown.size(), 2u);
    EXPECT_EQ(platform.messageBox.shown.back().icon, platform::MessageIcon::Info);
    EXPECT_EQ(platform.messageBox.shown.back().text, "Mapa \"M-33-071-A (WGS84)\" nastavena pro přepočet");
    EXPECT_TRUE(flags.OutputMapSet);
    EXPECT_EQ(sheetState.SetMapFrame.Kind, 12);

    ClickTab(DesignationPage::TopoS42);
    pages->RadioButton21->click();
    pages->SpeedButton12->click();
    EXPECT_EQ(platform.messageBox.shown.back().text, "Mapa \"M-33-29-A (S-42)\" nastavena pro přepočet");
    EXPECT_EQ(sheetState.SetMapFrame.Kind, 7);

    // A designation typed over into no sheet keeps the map.
    settings.AllowSheetNameEdit = true;
    ClickTab(DesignationPage::Zm);
    // "99" names no ZM sheet. The press shows a Critical box, and the right press still reports
    // the S-42 map set earlier.
    controls.Edit1->setText(QStringLiteral("99"));
    pages->SpeedButton12->click();
    EXPECT_EQ(platform.messageBox.shown.back().icon, platform::MessageIcon::Critical);
    EXPECT_EQ(platform.messageBox.shown.back().text, "Chybný název nebo neexistující mapa");
    QTest::mousePress(pages->SpeedButton12, Qt::RightButton);
    EXPECT_EQ(platform.messageBox.shown.back().text, "Nastavená mapa : \"M-33-29-A (S-42)\"");

    bool dimensionsShown = false;
    // The dimensions button only calls this callback, so replacing it is enough to see the press.
    pages->ShowSheetDimensions = [&] { dimensionsShown = true; };
    pages->SpeedButton4->click();
    EXPECT_TRUE(dimensionsShown);
}

TEST_F(DesignationPagesTest, SmoTableChoiceRebuildsTheDesignation)
{
    ClickTab(DesignationPage::Smo);
    // The stub changes the town list with its signals blocked, so the expected "BRNO 0-0" can only
    // come from SpeedButton18 rebuilding the designation after the table returns.
    pages->ShowSmoDesignationTable = [this] {
        // The table sets the town list as its "Nastavit" does, without the change event.
        const QSignalBlocker block(pages->ComboBox1);
        pages->ComboBox1->setCurrentIndex(pages->ComboBox1->findText(QStringLiteral("BRNO")));
    };
    pages->SpeedButton18->click();
    EXPECT_EQ(Designation(), "BRNO 0-0");

    // Federal names are switched on and the town table is reloaded before the list is refilled.
    // Label54 then shows, RadioButton4 is checked, and the designation is built from the refilled
    // list's first town.
    settings.FederalSmoNamesIn = true;
    sheetState.LoadTownTable(true);
    pages->RadioButton5->click();
    pages->RefillSmoTowns();
    EXPECT_TRUE(pages->Label54->isVisibleTo(window.get()));
    EXPECT_TRUE(pages->RadioButton4->isChecked());
    EXPECT_EQ(Designation(), QStringToCp1250(pages->ComboBox1->itemText(0)) + " 0-0");
}

} // namespace
} // namespace zx::test
