// The map-sheet side of the main window: designations composed on the pages
// of the map-position panel and converted, the mapping-grid page, the sheet
// windows behind their buttons, the series popup of the sheet lists and what
// the options window reports.

#include "sheets/ui/designation_pages.h"
#include "sheets/ui/kfme_input_page.h"
#include "sheets/ui/quadrant_extent_window.h"
#include "sheets/ui/set_map_window.h"
#include "sheets/ui/sheet_corners_window.h"
#include "tests/app/form1_fixture.h"
#include "widgets/float_edit.h"
#include "widgets/page_control98.h"
#include "widgets/um_edit.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <sstream>
#include <vector>

namespace zx::test {
namespace {

using Form1SheetsTest = Form1Test;

// Tab indexes of the map-position pages of PageControl981, passed to ClickTab.
enum PageIndex { kZm = 0, kTopoS42 = 1, kTopoWgs = 2, kSmo = 3, kCadastral = 4, kTl = 5 };

// Chooses an item by its text, as a click in the drop-down list does.
void Choose(QComboBox* combo, const std::string& item)
{
    // The wanted text is converted from CP1250 before the lookup. A missing item fails the test,
    // but this ASSERT returns only from this helper, so the caller goes on.
    const int index = combo->findText(Cp1250ToQString(item));
    ASSERT_GE(index, 0) << item;
    combo->setCurrentIndex(index);
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    // Splits at every separator. A trailing separator adds no empty part and empty text gives no
    // parts, so "M-33-29-A-b" gives M, 33, 29, A and b.
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

// The S-JTSK point that the plane panel converts first, so that its sheets
// and readings are known.
constexpr long double kY = 740000.0L, kX = 1045000.0L;

// A sheet of the point composed on its page, read back by two perpendiculars.
TEST_F(Form1SheetsTest, ComposedDesignationsGiveThePointBack)
{
    TForm1& f = *form;
    ComputePrague(f);
    ASSERT_TRUE(platform.messageBox.shown.empty()) << LastMessage();
    // A copy, so the names and readings used stay those of the first computation while each case
    // recomputes.
    const SheetListArray sheets = mainState.SheetList;
    TDesignationPages& p = *f.DesignationPages;

    struct Case {
        int kind;  // series of the sheet list
        PageIndex page;
        std::function<void(const std::vector<std::string>& parts)> compose;
    };
    const Case cases[] = {
        // ZM 1:10 000: "NN-QQ-PP", the number, two quadrant digits and the part.
        {5, kZm,
         [&](const std::vector<std::string>& parts) {
             // For a name "12-34-56", this chooses 12, then 3 and 4 from the middle part, then 56.
             p.RadioButton19->click();
             Choose(p.ComboBox2, parts[0]);
             Choose(p.ComboBox7, parts[1].substr(0, 1));
             Choose(p.ComboBox8, parts[1].substr(1, 1));
             Choose(p.ComboBox10, parts[2]);
         }},
        // TOPO (S-42) 1:25 000: "M-33-NN-A-b".
        {8, kTopoS42,
         [&](const std::vector<std::string>& parts) {
             // The leading M is not chosen: only parts 1 to 4 go into the four combos of this
             // page.
             p.RadioButton22->click();
             Choose(p.ComboBox11, parts[1]);
             Choose(p.ComboBox12, parts[2]);
             Choose(p.ComboBox13, parts[3]);
             Choose(p.ComboBox14, parts[4]);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const reclist& sheet = sheets[c.kind];
        ASSERT_GT(sheet.Count, 0);
        const std::string name = sheet.Names[1];
        f.RadioButton1->click();
        f.PageControl981->ClickTab(c.page);
        c.compose(Split(name, '-'));
        // Composing on the page writes the whole designation into Edit1.
        EXPECT_EQ(Text(f.Edit1), name);
        Type(f.umValidEdit1, FormatFixed(sheet.Z2[1], 0, 3));
        Type(f.umValidEdit2, FormatFixed(sheet.J2[1], 0, 3));
        f.RadioButton11->setChecked(true);
        // Zeroed, so that the check proves this click computed the point and did not leave the one
        // from ComputePrague.
        mainState.CurrentJtskX = mainState.CurrentJtskY = 0.0L;
        // A real mouse click, so the button's click path is tested rather than a direct call to
        // Button4Click.
        QTest::mouseClick(f.Button4, Qt::LeftButton);
        ASSERT_TRUE(platform.messageBox.shown.empty()) << name << ": " << LastMessage();
        EXPECT_NEAR(static_cast<double>(mainState.CurrentJtskX), static_cast<double>(kX), 0.05);
        EXPECT_NEAR(static_cast<double>(mainState.CurrentJtskY), static_cast<double>(kY), 0.05);
        EXPECT_EQ(ProtocolInput.Designation, name);
    }
}

TEST_F(Form1SheetsTest, MappingGridPageComposesWhatThePlaneButtonConverts)
{
    TForm1& f = *form;
    // Choosing the number alone gives "5952/a1A" in Edit33, and the plane page converts that text
    // back to the same grid designation in Edit6.
    Choose(f.KfmePage->ComboBox25, "5952");
    EXPECT_EQ(Text(f.Edit33), "5952/a1A");
    f.RadioButton2->click();
    f.PageControl982->SetActivePage(f.TabSheetKfme);
    f.Button1Click();
    ASSERT_TRUE(platform.messageBox.shown.empty()) << LastMessage();
    EXPECT_EQ(Text(f.Edit6).substr(0, 8), "5952/a1A");
}

TEST_F(Form1SheetsTest, SheetButtonsOpenTheirWindowsOnlyWithAResult)
{
    TForm1& f = *form;
    // Real corners and extent windows are driven through the Tools callbacks; the other two
    // callbacks only count their calls.
    TForm8 corners;
    TForm9 extent;
    int dimensionsShown = 0, extentShown = 0;
    f.Tools.ShowSheetDimensions = [&] { ++dimensionsShown; };
    f.Tools.ShowSheetCorners = [&](const SheetListArray& sheetList) {
        corners.FillSheetCorners(sheetList);
        corners.show();
    };
    f.Tools.ShowQuadrantExtent = [&] { ++extentShown; };
    f.Tools.FillQuadrantExtent = [&] { extent.FillFromLastPoint(); };
    // The buttons are refreshed so that they see the callbacks just installed.
    f.RefreshToolButtons();
    EXPECT_TRUE(f.SpeedButton(4)->isEnabled()) << "the dimensions need no point";
    // Buttons 10 and 11 stay disabled until a point is computed.
    EXPECT_FALSE(f.SpeedButton(10)->isEnabled());
    EXPECT_FALSE(f.SpeedButton(11)->isEnabled());
    f.SpeedButton(4)->click();
    EXPECT_EQ(dimensionsShown, 1);

    ComputePrague(f);
    ASSERT_TRUE(f.SpeedButton(10)->isEnabled());
    ASSERT_TRUE(f.SpeedButton(11)->isEnabled());
    // Showing the result calls FillQuadrantExtent, so the extent label already equals the grid
    // designation in Edit6.
    EXPECT_EQ(QStringToCp1250(extent.Label11->text()), Text(f.Edit6)) << "refilled by the result display";
    f.SpeedButton(10)->click();
    EXPECT_TRUE(corners.isVisible());
    ASSERT_GT(corners.ComboBox1->count(), 0);
    // The corners window lists the sheets of list 1, and its first item is that list's entry 1.
    EXPECT_EQ(QStringToCp1250(corners.ComboBox1->itemText(0)), mainState.SheetList[1].Names[1]);
    f.SpeedButton(11)->click();
    EXPECT_EQ(extentShown, 1);

    // Disabling the toolbar disables button 4 as well, even though it needs no point.
    f.DisableToolbar();
    for (int number : {4, 10, 11})
        EXPECT_FALSE(f.SpeedButton(number)->isEnabled()) << number;
    corners.hide();
}

// The composed sheet set for map-coordinate output: the next point's
// readings on it are shown by the recomputed-coordinates window.
TEST_F(Form1SheetsTest, SetMapOpensTheRecomputedCoordinatesAfterTheNextPoint)
{
    TForm1& f = *form;
    TForm10 recomputed;
    int zabagedShown = 0;
    f.Tools.ShowRecomputedCoordinates = [&] { recomputed.show(); };
    f.Tools.ShowZabagedSegment = [&] { ++zabagedShown; };
    ComputePrague(f);
    // Button 14 also needs a map set for recomputation.
    EXPECT_FALSE(f.SpeedButton(14)->isEnabled()) << "no map set yet";
    f.SpeedButton(20)->click();
    EXPECT_EQ(zabagedShown, 1);

    // The ZM 1:10 000 sheet of the point, from list 5, is composed on the page as in the first
    // test.
    const std::string name = mainState.SheetList[5].Names[1];
    f.RadioButton1->click();
    f.DesignationPages->RadioButton19->click();
    const std::vector<std::string> parts = Split(name, '-');
    Choose(f.DesignationPages->ComboBox2, parts[0]);
    Choose(f.DesignationPages->ComboBox7, parts[1].substr(0, 1));
    Choose(f.DesignationPages->ComboBox8, parts[1].substr(1, 1));
    Choose(f.DesignationPages->ComboBox10, parts[2]);
    f.SpeedButton(12)->click();
    EXPECT_EQ(LastMessage(), "Mapa \"" + name + "\" nastavena pro přepočet");
    // Computing again makes the readings on the set map available, which enables button 14.
    ComputePrague(f);
    ASSERT_TRUE(f.SpeedButton(14)->isEnabled());
    f.SpeedButton(14)->click();
    EXPECT_TRUE(recomputed.isVisible());
    EXPECT_NE(QStringToCp1250(recomputed.Edit1->text()).find(name), std::string::npos);
    EXPECT_FALSE(recomputed.EditZ2->text().trimmed().isEmpty());
    recomputed.hide();
}

TEST_F(Form1SheetsTest, SmoTableChoosesTheTownOfThePage)
{
    TForm1& f = *form;
    // Button 18 stays disabled until ShowSmoDesignationTable is installed and the buttons are
    // refreshed.
    EXPECT_FALSE(f.SpeedButton(18)->isEnabled()) << "no table installed";
    f.Tools.ShowSmoDesignationTable = [&] { f.ChooseSmoTown("BENEŠOV"); };
    f.RefreshToolButtons();
    f.PageControl981->ClickTab(kSmo);
    // The SMO page starts at "AŠ 0-0"; the installed table callback chooses BENEŠOV, which changes
    // both the designation and the stored nomenclature.
    EXPECT_EQ(Text(f.Edit1), "AŠ 0-0");
    ASSERT_TRUE(f.SpeedButton(18)->isEnabled());
    f.SpeedButton(18)->click();
    EXPECT_EQ(Text(f.Edit1), "BENEŠOV 0-0");
    EXPECT_EQ(designationPages.SelectedSmoNomenclature, "0707");
}

TEST_F(Form1SheetsTest, HeightTypeRelabelsTheMapPageAndKeepsATypedTlSheet)
{
    TForm1& f = *form;
    f.PageControl981->ClickTab(kTopoS42);
    settings.NormalHeightInput = false;
    settings.EllipsoidalPerSystem = true;
    // Relabels with default labels: on the TOPO S-42 page, with ellipsoidal heights per system,
    // both the label and the tooltip name the ellipsoidal height.
    f.HeightLabelsChanged(HeightModeLabels{});
    EXPECT_EQ(QStringToCp1250(f.Label29->text()), "Hel(Kras) [m]");
    EXPECT_EQ(QStringToCp1250(f.FloatEdit6->toolTip()), "elipsoidická výška");

    f.PageControl981->ClickTab(kTl);
    // RadioButton36 on the TL page leaves Edit1 editable. A typed sheet survives the relabelling,
    // which names the Bessel height there.
    f.DesignationPages->RadioButton36->click();
    Type(f.Edit1, "T-2-34");
    f.HeightLabelsChanged(HeightModeLabels{});
    EXPECT_EQ(Text(f.Edit1), "T-2-34") << "the typed sheet is not lost";
    EXPECT_EQ(QStringToCp1250(f.Label29->text()), "Hel(Bessel) [m]");
    EXPECT_FALSE(f.Edit1->isReadOnly());
}

TEST_F(Form1SheetsTest, OptionsRefillTheTownsAndTheGridLetters)
{
    TForm1& f = *form;
    f.PageControl981->ClickTab(kSmo);
    settings.FederalSmoNamesIn = true;
    // The town table is reloaded with the federal names before OptionsApplied is told those names
    // changed. Afterwards the label shows, the combo gains a Slovak town, the designation stays,
    // and the grid text is rebuilt without combined labels as "4851/111".
    sheetState.LoadTownTable(true);
    settings.KfmeCombinedLabels = false;
    OptionsApplyResult result;
    result.FederalSmoNamesInChanged = true;
    f.OptionsApplied(result);
    EXPECT_FALSE(f.DesignationPages->Label54->isHidden());
    EXPECT_GE(f.DesignationPages->ComboBox1->findText(Q(u"NOVÉ MESTO NAD VÁHOM")), 0);
    EXPECT_EQ(Text(f.Edit1), "AŠ 0-0");
    EXPECT_EQ(Text(f.Edit33), "4851/111");
}

TEST_F(Form1SheetsTest, ClickedRowNamesItsSeriesForAWhile)
{
    TForm1& f = *form;
    f.show();
    ComputePrague(f);
    ASSERT_GT(f.ListBox10->count(), 0);
    // Clicks the centre of the row inside the list's viewport, where item clicks are received.
    const auto clickRow = [&](QListWidget* list, int row, Qt::MouseButton button) {
        QTest::mouseClick(list->viewport(), button, {}, list->visualItemRect(list->item(row)).center());
    };

    // An info time of 0 shows no popup, and a right click shows none either.
    settings.SheetInfoMillis = 0;
    clickRow(f.ListBox10, 0, Qt::LeftButton);
    EXPECT_TRUE(f.Panel7->isHidden()) << "no popup with the info time at 0";
    settings.SheetInfoMillis = 2000;
    clickRow(f.ListBox10, 0, Qt::RightButton);
    EXPECT_TRUE(f.Panel7->isHidden()) << "only the left button";

    clickRow(f.ListBox10, 0, Qt::LeftButton);
    ASSERT_FALSE(f.Panel7->isHidden());
    EXPECT_EQ(QStringToCp1250(f.Label60->text()), "základní mapa 1:200 000");
    // The fake timers hide the popup exactly at SheetInfoMillis: it is still shown after 1999 ms
    // and gone at 2000.
    platform.timers.Advance(1999);
    EXPECT_FALSE(f.Panel7->isHidden());
    platform.timers.Advance(1);
    EXPECT_TRUE(f.Panel7->isHidden());

    // The SMO list: only the first row of a group names its series.
    ASSERT_FALSE(f.Panel11->isHidden());
    // Row 1 is not the first row of its group, so it raises no popup, while row 0 does.
    ASSERT_GT(f.ListBox12->count(), 1);
    clickRow(f.ListBox12, 1, Qt::LeftButton);
    EXPECT_TRUE(f.Panel7->isHidden());
    clickRow(f.ListBox12, 0, Qt::LeftButton);
    EXPECT_FALSE(f.Panel7->isHidden());
    EXPECT_EQ(QStringToCp1250(f.Label60->text()), "státní mapa odvozená 1: 50 000");
}

} // namespace
} // namespace zx::test
