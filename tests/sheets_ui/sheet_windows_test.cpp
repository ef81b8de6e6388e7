/*
 * Drives each sheet-related window or page on its own: it builds one, feeds it through the
 * program-wide objects the fixture resets (settings, sheetState, conversion, designationPages) or
 * through direct calls, and then compares the texts its widgets show. Handlers such as
 * ComboBox1Change or FillSheetCorners are mostly called directly, not reached through signals. The
 * fixture's FakePlatform supplies message boxes and the timers the series popup test advances by
 * hand.
 */
#include "sheets/ui/kfme_input_page.h"
#include "sheets/ui/quadrant_extent_window.h"
#include "sheets/ui/series_popup.h"
#include "sheets/ui/set_map_window.h"
#include "sheets/ui/sheet_corners_window.h"
#include "sheets/ui/sheet_dimensions_window.h"
#include "sheets/ui/smo_table_window.h"
#include "sheets/ui/zabaged_window.h"

#include "core/conversion_state.h"
#include "core/settings.h"
#include "sheets/designation_compose.h"
#include "sheets/sheet_popups.h"
#include "sheets/sheet_state.h"
#include "platform/text_qt.h"
#include "tests/support/fake_platform.h"
#include "tests/support/state_reset.h"
#include "widgets/rs_graphic_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace zx {
namespace {

using namespace Qt::StringLiterals;

// The template arguments are the objects this fixture resets around each test.
class SheetWindows : public test::StateResetTest<settings, sheetState, conversion, designationPages> {
protected:
    // Constructed per test; the series popup test advances its timers.
    test::FakePlatform platform;
};

TEST_F(SheetWindows, DimensionsFollowTheChosenSeries)
{
    TForm4 form;
    EXPECT_EQ(form.ComboBox1->count(), 32);
    EXPECT_EQ(form.Edit1->text(), u"~480 (proměnné)"_s);
    EXPECT_EQ(form.Edit2->text(), u"380"_s);
    // Item 23 is the 1:2880 cadastral series, and both dimension edits follow the choice.
    form.ComboBox1->setCurrentIndex(23);
    EXPECT_EQ(form.ComboBox1->currentText(), u"katastrální mapa 1: 2880"_s);
    EXPECT_EQ(form.Edit1->text(), u"658.5"_s);
    EXPECT_EQ(form.Edit2->text(), u"526.8"_s);
}

TEST_F(SheetWindows, CornersOfTheListedSheets)
{
    SheetListArray list;
    // Slot 6 holds an SMO 1:5000 sheet. Slot 30 gets a copy under a TOPO name, which the form
    // lists first with a "[WGS84]" suffix.
    reclist& smo = list[6];
    smo.Count = 2;
    smo.Names[1] = "BENE47";
    smo.C1Y[1] = 742500, smo.C1X[1] = 1052000;  // south-west
    smo.C2Y[1] = 742500, smo.C2X[1] = 1050000;  // north-west
    smo.C3Y[1] = 740000, smo.C3X[1] = 1050000;  // north-east
    smo.C4Y[1] = 740000, smo.C4X[1] = 1052000;  // south-east
    list[30] = smo;
    list[30].Names[1] = "M-33-78-A";
    TForm8 form;
    form.FillSheetCorners(list);
    ASSERT_EQ(form.ComboBox1->count(), 2);
    EXPECT_EQ(form.ComboBox1->itemText(0), u"M-33-78-A [WGS84]"_s);
    EXPECT_EQ(form.ComboBox1->itemText(1), u"BENE47"_s);
    form.ComboBox1->setCurrentIndex(1);
    // The handler is called after the index is set, and it fills the series, the eight corner
    // texts and the side lengths.
    form.ComboBox1Change();
    EXPECT_EQ(form.Edit1->text(), u"SMO 1:5000"_s);
    // Corners are written 12 wide with three decimals.
    EXPECT_EQ(form.CornerEdits[0]->text(), u"  742500.000"_s);
    EXPECT_EQ(form.CornerEdits[7]->text(), u" 1052000.000"_s);
    ASSERT_EQ(form.ComboBox2->count(), 4);
    // Side lengths are in millimetres at the sheet scale. The left side runs from 1050000 to
    // 1052000, which is 2000 m, and 2000 m / 5000 = 400.00 mm. The bottom runs from 740000 to
    // 742500, which is 2500 m, giving 500.00 mm.
    EXPECT_EQ(form.ComboBox2->itemText(0), u"Levá - 400.00"_s);
    EXPECT_EQ(form.ComboBox2->itemText(3), u"Dolní - 500.00"_s);

    // An empty array empties the list and clears the series field.
    form.FillSheetCorners(SheetListArray{});
    EXPECT_EQ(form.ComboBox1->count(), 0);
    EXPECT_TRUE(form.Edit1->text().isEmpty());
}

TEST_F(SheetWindows, SetMapAndSegmentsAreReadOnActivation)
{
    // The form reads SetMapFrame when shown, so the frame is filled before show.
    sheetState.SetMapFrame.ShownLabel = "12-24-05";
    sheetState.SetMapFrame.Z1 = 12.345L;
    sheetState.SetMapFrame.J = 300.0L;
    sheetState.SetMapFrame.ZK = 491.005L;  // just above the tie; its double lies below
    TForm10 map;
    map.show();
    EXPECT_EQ(map.Edit1->text(), u"12-24-05"_s);
    EXPECT_EQ(map.EditZ1->text(), u"    12.35"_s);
    EXPECT_EQ(map.EditJ->text(), u"   300.00"_s);
    // 491.01 holds only if the window rounds the long double value itself.
    EXPECT_EQ(map.EditZK->text(), u"   491.01"_s);
    map.close();

    // The segment names are indexed from 1 and the edits from 0: name 1 appears in edit 0, and
    // name 4 in edit 3.
    sheetState.ZabagedSegmentNames[1] = "ZM10 segment";
    sheetState.ZabagedSegmentNames[4] = "ZM200 segment";
    TForm14 segments;
    segments.show();
    EXPECT_EQ(segments.SegmentEdits[0]->Text(), u"ZM10 segment"_s);
    EXPECT_EQ(segments.SegmentEdits[3]->Text(), u"ZM200 segment"_s);
    segments.close();
}

TEST_F(SheetWindows, SmoTableSortsAndSetsTheTown)
{
    TForm13 form;
    // 202 towns, the same count the designation pages put in their SMO list.
    ASSERT_EQ(form.StringGrid1->rowCount(), 202);
    const auto findRow = [&](const QString& name) {
        for (int r = 0; r < form.StringGrid1->rowCount(); ++r)
            if (form.StringGrid1->item(r, 0)->text() == name)
                return r;
        return -1;
    };
    // SpeedButton3 sorts by column 2, and the loop checks each row against the one above it.
    form.SpeedButton3Click();
    EXPECT_LT(findRow(u"AŠ"_s), findRow(u"BENEŠOV"_s));
    for (int r = 1; r < form.StringGrid1->rowCount(); ++r)
        EXPECT_LE(form.StringGrid1->item(r - 1, 2)->text(), form.StringGrid1->item(r, 2)->text()) << r;

    std::string chosen;
    form.ChooseTown = [&](const std::string& town) { chosen = town; };
    form.SpeedButton1Click();
    const int strani = findRow(u"STRÁNÍ"_s);
    ASSERT_GE(strani, 0);
    // With federal names on, choosing the row "STRÁNÍ" hands the callback its federal name. The
    // stored nomenclature is the row's column-2 text.
    settings.FederalSmoNamesIn = true;
    form.StringGrid1->setCurrentCell(strani, 0);
    form.Button2Click();
    EXPECT_EQ(chosen, "NOVÉ MESTO NAD VÁHOM");
    EXPECT_EQ(designationPages.SelectedSmoNomenclature, QStringToCp1250(form.StringGrid1->item(strani, 2)->text()));
}

TEST_F(SheetWindows, KfmePageComposesTheDesignation)
{
    TKfmeInputPage page;
    EXPECT_EQ(page.Edit33->text(), u"4851/a1A"_s);
    EXPECT_FALSE(page.CheckBox11->isEnabled());

    page.ComboBox25->setCurrentIndex(page.ComboBox25->findText(u"5952"_s));
    page.ComboBox26->setCurrentIndex(1);
    page.RadioButton49->click();
    page.CheckBox11->click();
    // With CheckBox11 ticked, the part list has 25 entries. Item 11 adds "12" without a slash,
    // giving "5952b12". Unticked, the list drops to 4 entries and the text becomes "5952/b1".
    ASSERT_EQ(page.ComboBox27->count(), 25);
    page.ComboBox27->setCurrentIndex(11);
    EXPECT_EQ(page.Edit33->text(), u"5952b12"_s);
    page.CheckBox11->click();
    EXPECT_EQ(page.Edit33->text(), u"5952/b1"_s);
    EXPECT_EQ(page.ComboBox27->count(), 4);

    page.CheckBox11->click();
    page.ComboBox26->setCurrentIndex(0);
    // RadioButton50 unticks and disables CheckBox11, resets the part to "1" and restores the
    // "/a1A" form. RadioButton47 leaves the base field only, and RadioButton48 adds one letter.
    page.RadioButton50->click();
    EXPECT_FALSE(page.CheckBox11->isChecked());
    EXPECT_FALSE(page.CheckBox11->isEnabled());
    EXPECT_EQ(page.ComboBox27->currentText(), u"1"_s);
    EXPECT_EQ(page.Edit33->text(), u"5952/a1A"_s);

    page.RadioButton47->click();
    EXPECT_EQ(page.Edit33->text(), u"5952"_s);
    page.RadioButton48->click();
    EXPECT_EQ(page.Edit33->text(), u"5952/a"_s);

    page.ComboBox26->setCurrentIndex(2);
    // SetCombinedLabels switches the same item, index 2, between the digit "3" and the letter "c".
    page.SetCombinedLabels(false);
    EXPECT_EQ(page.Edit33->text(), u"5952/3"_s);
    page.SetCombinedLabels(true);
    EXPECT_EQ(page.Edit33->text(), u"5952/c"_s);
}

TEST_F(SheetWindows, QuadrantExtentLevels)
{
    conversion.KfmeText = "5952/b1D";
    conversion.KfmePartText = "5952b12";
    for (int cell = 1; cell <= 5; ++cell) {
        // The form shows list item i from cell i + 1. Item 0 shows cell 1, Y = 700000 + 1. Item 3
        // shows cell 4, 700004. Item 4 shows cell 5. The geographic view shows text 9 in Labels[0]
        // and text 1 in Labels[2].
        conversion.KfmeCellCorners[static_cast<std::size_t>(cell)][5] = {1000000.0L + cell, 700000.0L + cell};
        conversion.KfmeCellCornerTexts[static_cast<std::size_t>(cell)][9] = "lat " + std::to_string(cell);
        conversion.KfmeCellCornerTexts[static_cast<std::size_t>(cell)][1] = "nw lat " + std::to_string(cell);
    }
    // With KfmeDatum 3, the geographic button reads "(WGS84/UTM)".
    settings.KfmeDatum = 3;
    TForm9 form;
    form.FillFromLastPoint();
    EXPECT_EQ(form.RadioButton2->text(), u"Geografické (WGS84/UTM)"_s);
    ASSERT_EQ(form.ComboBox1->count(), 5);
    EXPECT_EQ(form.ComboBox1->itemText(1), u"5952/b1"_s);
    EXPECT_EQ(form.ComboBox1->itemText(2), u"5952/b"_s);
    EXPECT_EQ(form.ComboBox1->itemText(3), u"5952"_s);
    EXPECT_EQ(form.ComboBox1->itemText(4), u"5952b12"_s);
    EXPECT_EQ(form.Label11->text(), u"5952/b1D"_s);
    EXPECT_EQ(form.Labels[0]->text(), u"Y =  700001.000"_s);
    EXPECT_EQ(form.Labels[1]->text(), u"X = 1000001.000"_s);

    form.ComboBox1->setCurrentIndex(3);
    form.ComboBox1Change();
    EXPECT_EQ(form.Labels[0]->text(), u"Y =  700004.000"_s) << "level 3 is the base field";
    EXPECT_EQ(form.Label11->text(), u"5952"_s);
    form.RadioButton2->click();
    EXPECT_EQ(form.Labels[0]->text(), u"lat 4"_s);
    EXPECT_EQ(form.Labels[2]->text(), u"nw lat 4"_s);
    form.ComboBox1->setCurrentIndex(4);
    form.ComboBox1Change();
    EXPECT_EQ(form.Labels[0]->text(), u"lat 5"_s) << "level 4 is the 25-part cell";
}

TEST_F(SheetWindows, SeriesPopup)
{
    QWidget panel;
    QLabel label(&panel);
    TSheetSeriesPopup popup(panel, label);
    const std::string tl20 = MainSheetListPopupText("TL20  3545                    12.00   34.00");
    popup.ListMouseDown(true, false, tl20, 50, 100);
    EXPECT_TRUE(panel.isVisibleTo(nullptr) || !panel.isHidden());
    EXPECT_EQ(label.text(), u"triangulační list 1: 20 000"_s);
    // The panel goes 16 px below the clicked y: 100 gives 116.
    EXPECT_EQ(panel.y(), 116);
    EXPECT_EQ(popup.SeriesPopupText, tl20);

    // The panel hides after SheetInfoMillis: it is still shown at 1999 ms and hidden one
    // millisecond later.
    platform.timers.Advance(1999);
    EXPECT_FALSE(panel.isHidden());
    platform.timers.Advance(1);
    EXPECT_TRUE(panel.isHidden());

    // The info time set to 0, the right button, an empty list or a row of
    // no series: no popup.
    settings.SheetInfoMillis = 0;
    popup.ListMouseDown(true, false, tl20, 10, 0);
    EXPECT_TRUE(panel.isHidden());
    settings.SheetInfoMillis = 2000;
    popup.ListMouseDown(false, false, tl20, 10, 0);
    popup.ListMouseDown(true, true, tl20, 10, 0);
    popup.ListMouseDown(true, false, SmoListPopupText(2), 10, 0);
    EXPECT_TRUE(panel.isHidden());
}

} // namespace
} // namespace zx
