// The data layer dialog, the point name style and the display centre entry,
// driven as the user drives them.

#include "core/settings.h"
#include "mapdata/ui/data_layer_dialog.h"
#include "mapdata/ui/display_centre_dialog.h"
#include "mapdata/ui/point_name_style_dialog.h"

#include "mapdata/point_names.h"
#include "platform/text_qt.h"
#include "tests/support/fake_platform.h"
#include "tests/support/state_reset.h"
#include "widgets/float_edit.h"
#include "widgets/grad_btn.h"
#include "widgets/transparent_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace zx {
namespace {

// Every test gets its own fake platform and TForm38; the fixture's base is parameterised on
// dataLayers, the shared table that the dialog writes and that the assertions read directly.
class LayerDialog : public test::StateResetTest<dataLayers> {
protected:
    // The file name is queued as the fake file dialog's next answer before "Button1" is pressed,
    // so the chooser that the click opens returns this path. One answer is queued per call.
    void Add(const char* file)
    {
        platform.fileDialog.answers.push_back(file);
        form.Button1Click();
    }
    // Members are built in declaration order, so the fake platform exists before the dialog is
    // constructed and outlives it.
    test::FakePlatform platform;
    TForm38 form;
};

TEST_F(LayerDialog, AddingStylingAndRemovingTheMiddleOfThree)
{
    // Row 0 of the list is the basic layer, so the user layers follow from row 1 onward.
    form.FormActivate();
    EXPECT_EQ(form.CheckListBox1->item(0)->text(), Cp1250ToQString("základní editovatelná vrstva"));
    Add("/data/a.gpx");
    EXPECT_TRUE(form.CheckBox4->isEnabled());  // a GPX layer may draw its track
    Add("/data/b.wpt");
    EXPECT_FALSE(form.CheckBox4->isEnabled());
    Add("/data/c.loc");
    Add("/DATA/B.WPT");  // the same file in other letters: not added again
    // Three user layers plus the basic layer give four rows. The last file added is selected, and
    // it starts with symbol 1.
    ASSERT_EQ(dataLayers.UserLayerCount, 3);
    ASSERT_EQ(form.CheckListBox1->count(), 4);
    EXPECT_EQ(form.CheckListBox1->currentRow(), 3);
    EXPECT_EQ(form.SelectedLayerSymbol, 1);

    // The third layer styled: colour, symbol from the palette, size, legend.
    platform.colourDialog.answers.push_back(0x0000FF);
    // The colour comes from the answer queued just above. Item 7 of the size box is expected to
    // store size 10, as checked below.
    form.GradBtn1Click();
    form.Image1MouseDown(31, 40);  // code 8
    form.ComboBox1->setCurrentIndex(7);
    form.ComboBox1Change();
    form.Edit1->setText(QStringLiteral("kešky"));
    form.Edit1Change();
    // The style tables are indexed by list row, not by user-layer number: the third user layer
    // sits on row 3, so its values land at index 3.
    EXPECT_EQ(dataLayers.UserLayerColors[3], 0x0000FFu);
    EXPECT_EQ(dataLayers.UserLayerSymbols[3], 8);
    EXPECT_EQ(dataLayers.UserLayerSymbolSizes[3], 10);

    // Removing b.wpt on row 2 moves c.loc up to row 2. Its colour, symbol, size, legend text and
    // swatch must move with it, and the selection stays on row index 2.
    form.CheckListBox1->setCurrentRow(2);
    form.Button3Click();
    ASSERT_EQ(form.CheckListBox1->count(), 3);
    EXPECT_EQ(form.CheckListBox1->item(2)->text(), "/data/c.loc");
    EXPECT_EQ(form.CheckListBox1->currentRow(), 2);
    EXPECT_EQ(dataLayers.UserLayerColors[2], 0x0000FFu);
    EXPECT_EQ(dataLayers.UserLayerSymbols[2], 8);
    EXPECT_EQ(form.ComboBox1->currentText(), "10");
    EXPECT_EQ(form.Edit1->text(), Cp1250ToQString("kešky"));
    EXPECT_EQ(form.SwatchColour(), 0x0000FFu);

    // Removing the last selects the new last; the only one, the basic layer.
    form.Button3Click();
    // Row 2 was the last, so row 1 becomes selected. Removing row 1 leaves only the basic layer,
    // which cannot be removed, so the button is disabled.
    EXPECT_EQ(form.CheckListBox1->currentRow(), 1);
    form.Button3Click();
    EXPECT_EQ(form.CheckListBox1->currentRow(), 0);
    EXPECT_FALSE(form.Button3->isEnabled());
}


// A shapefile layer whose .prj names another system would draw nothing: it is
// refused with the system named; one in S-JTSK is added.
TEST_F(LayerDialog, AShapefileInAnotherSystemIsNotAdded)
{
    // The shapefile fixtures lie two folders above ZX_TEST_DATA_DIR, under mapdata/data/shp.
    const std::filesystem::path data =
        std::filesystem::path(ZX_TEST_DATA_DIR).parent_path().parent_path() / "mapdata" / "data" / "shp";
    form.FormActivate();
    Add((data / "utm_line.shp").string().c_str());
    // After the refusal, nothing is stored and the list keeps only the basic layer's row.
    EXPECT_EQ(dataLayers.UserLayerCount, 0);
    EXPECT_EQ(form.CheckListBox1->count(), 1);
    ASSERT_FALSE(platform.messageBox.shown.empty());
    EXPECT_EQ(platform.messageBox.shown.back().text,
              "Vstupní soubor SHP je podle souboru PRJ v systému \"WGS_1984_UTM_Zone_33N\", ne v S-JTSK (Křovák); "
              "vrstva nebyla přidána");
    // Without a .prj, latitude and longitude are told by the coordinates themselves.
    Add((data / "latlon_names.shp").string().c_str());
    EXPECT_EQ(dataLayers.UserLayerCount, 0);
    EXPECT_EQ(platform.messageBox.shown.back().text,
              "Souřadnice vstupního souboru SHP vypadají jako zeměpisná délka a šířka ve stupních, ne jako S-JTSK "
              "(Křovák); vrstva nebyla přidána");
    // The S-JTSK file is added, and the message count stays at the two refusals.
    Add((data / "jtsk_line.shp").string().c_str());
    EXPECT_EQ(dataLayers.UserLayerCount, 1);
    EXPECT_EQ(platform.messageBox.shown.size(), 2u);
}
// Esc and the window's close box leave the dialog as "Storno" does: the
// tables, the list and the boxes go back to the state it opened with, so
// neither the next redraw nor the next OK shows the cancelled edits.
TEST_F(LayerDialog, StornoEscAndTheCloseBoxRestoreListCountAndStyles)
{
    // Each way of leaving is paired with a label for SCOPED_TRACE, so a failure names which way
    // broke.
    const std::pair<const char*, std::function<void(TForm38&)>> ways[] = {
        {"Storno", [](TForm38& f) { f.Button4->click(); }},
        {"Esc", [](TForm38& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
        {"close box", [](TForm38& f) { f.close(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        // The table is reset and a new dialog is built each round, so no round inherits the edits
        // of the one before.
        dataLayers = DataLayers{};
        TForm38 dialog;
        const auto add = [&](const char* file) {
            platform.fileDialog.answers.push_back(file);
            dialog.Button1Click();
        };
        dialog.show();
        add("/data/a.gpx");
        // The OK button confirms a.gpx, and "before" copies that confirmed state, which leaving
        // must bring back.
        dialog.Button2Click();
        const DataLayers before = dataLayers;

        // The colour, symbol, size, legend and a second layer are all changed after reopening. The
        // added layer reaches dataLayers at once, before any OK, which is why leaving has to take
        // it out again.
        dialog.show();
        dialog.CheckListBox1->setCurrentRow(1);
        platform.colourDialog.answers.push_back(0x00FF00);
        dialog.GradBtn1Click();
        dialog.Image1MouseDown(100, 10);
        dialog.ComboBox1->setCurrentIndex(9);
        dialog.ComboBox1Change();
        dialog.CheckBox3->setChecked(true);
        add("/data/b.shp");
        ASSERT_EQ(dataLayers.UserLayerCount, 2);
        leave(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(dialog.LayerDialogCancelled);
        // After leaving, the count, the style of row 1, the list rows and the legend box are all
        // back to the confirmed state.
        EXPECT_EQ(dataLayers.UserLayerCount, 1);
        EXPECT_EQ(dataLayers.UserLayerColors[1], before.UserLayerColors[1]);
        EXPECT_EQ(dataLayers.UserLayerSymbols[1], 1);
        EXPECT_EQ(dataLayers.UserLayerSymbolSizes[1], 4);
        EXPECT_EQ(dialog.CheckListBox1->count(), 2);
        EXPECT_EQ(dialog.CheckListBox1->item(1)->text(), "/data/a.gpx");
        EXPECT_FALSE(dialog.CheckBox3->isChecked());

        dialog.show();  // confirmed at once, the next time
        // OK pressed straight after reopening must store the restored state, not the cancelled
        // edits.
        dialog.Button2Click();
        EXPECT_EQ(dataLayers.UserLayerCount, 1);
        EXPECT_EQ(dataLayers.UserLayerSymbols[1], 1);
        EXPECT_FALSE(dataLayers.LayerLegendShown);
    }
}

// The legend is also switched on the map by Ctrl+L: the box shows the flag
// the dialog opens with, so that its OK does not undo the key.
TEST_F(LayerDialog, TheLegendBoxShowsTheFlagItOpensWith)
{
    // The values true, false, true check that the box follows the flag in both directions on each
    // showing, rather than keeping its own last state.
    for (const bool shown : {true, false, true}) {
        SCOPED_TRACE(shown);
        dataLayers.LayerLegendShown = shown;
        form.show();
        EXPECT_EQ(form.CheckBox3->isChecked(), shown);
        // OK writes the flag back unchanged, so a legend switched on the map survives the dialog.
        form.Button2Click();
        EXPECT_EQ(dataLayers.LayerLegendShown, shown);
    }
}

TEST_F(LayerDialog, TwentyLayersAtMost)
{
    form.FormActivate();
    // The list is filled to capacity.
    for (int i = 1; i <= kUserLayerCapacity; ++i)
        Add(("/data/" + std::to_string(i) + ".ov2").c_str());
    // The number of file choosers is recorded so the next click can be shown not to open one: the
    // limit is checked before a file is asked for.
    const std::size_t asked = platform.fileDialog.shown.size();
    form.Button1Click();
    EXPECT_EQ(platform.fileDialog.shown.size(), asked);  // no file chooser
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].text, "Je přidán maximální počet vrstev");
    EXPECT_EQ(dataLayers.UserLayerCount, kUserLayerCapacity);
}

TEST_F(LayerDialog, OkDerivesThePointStyleAndTheLegend)
{
    form.FormActivate();
    // With row 0 selected, the palette sets the basic layer's symbol, which OK stores as
    // UserPointSymbol. The fifth radio button gives legend corner 2, and unchecking row 0 hides
    // the basic layer.
    form.CheckListBox1->setCurrentRow(0);
    form.Image1MouseDown(40, 20);  // code 2
    form.CheckBox3->setChecked(true);
    form.RadioButton5->setChecked(true);
    form.CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
    form.Button2Click();
    EXPECT_FALSE(form.LayerDialogCancelled);
    EXPECT_EQ(dataLayers.UserPointSymbol, 2);
    EXPECT_TRUE(dataLayers.LayerLegendShown);
    EXPECT_EQ(dataLayers.LayerLegendCorner, 2);
    EXPECT_FALSE(dataLayers.BasicLayerVisible);
}

TEST_F(LayerDialog, TrackLengthOnARightClick)
{
    form.FormActivate();
    Add("/data/a.gpx");
    form.CheckListBox1RightClick();  // no track found yet: nothing
    EXPECT_TRUE(platform.messageBox.shown.empty());
    // The track flag and length are set directly for layer 1. A length of 850 is told with three
    // decimals after division by 1000, giving "0.850 km".
    dataLayers.UserLayerHasTrack[1] = true;
    dataLayers.UserLayerRouteLength[1] = 850.0L;
    form.CheckListBox1RightClick();
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].text, "Délka trasy: 0.850 km");
}

// The palette answers a click that comes through the window, as the pointer
// gives it, not only one handed to the palette itself.
TEST_F(LayerDialog, ThePaletteTakesAClickThroughTheWindow)
{
    form.show();
    // The test waits until the window is exposed so its native window takes the synthetic mouse
    // events.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.CheckListBox1->setCurrentRow(0);
    const struct {
        QPoint at;
        int code;
    } clicks[] = {{{31, 10}, 2}, {{31, 40}, 8}, {{170, 57}, 12}};
    for (const auto& c : clicks) {
        // Each point is given in palette coordinates, mapped to the form and sent to the window
        // handle, so the click reaches the palette through Qt's own routing.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, form.Image1->mapTo(&form, c.at));
        EXPECT_EQ(form.SelectedLayerSymbol, c.code);
        EXPECT_EQ(dataLayers.UserLayerSymbols[0], c.code);
    }
}

TEST_F(LayerDialog, TheFlagIsPreviewedLower)
{
    // Symbol 12 at (24, 35), the others at (24, 24): the flag's ground line is on row 35.
    form.FormActivate();
    form.CheckListBox1->setCurrentRow(0);
    form.Image1MouseDown(170, 57);
    ASSERT_EQ(form.SelectedLayerSymbol, 12);
    // Symbol 12 is checked 5 pixels left of column 24 on row 35, where the flag's ground line is
    // drawn.
    const QColor ink(form.Preview().pixel(24 - 5, 35));
    EXPECT_NE(ink, QColor(Qt::white));
    form.Image1MouseDown(1, 1);  // circle centred on (24, 24)
    EXPECT_NE(QColor(form.Preview().pixel(24, 24)), QColor(Qt::white));
    // The circle leaves row 40 white, so it is drawn around row 24 and not lowered like the flag.
    EXPECT_EQ(QColor(form.Preview().pixel(24, 40)), QColor(Qt::white));
}

// The point name dialog reads and writes both dataLayers and pointNames, so the fixture's base is
// parameterised on both.
class NameStyle : public test::StateResetTest<dataLayers, pointNames> {
protected:
    test::FakePlatform platform;
    TForm56 form;
};

TEST_F(NameStyle, StornoKeepsPositionAndOffset)
{
    form.FormActivate();
    // Positions count from 1 over a zero-based button array: position 3 marks SpeedButtons[2], and
    // the stored position 8 marks SpeedButtons[7].
    form.PositionClick(3);
    form.ComboBox1->setCurrentIndex(11);  // 15
    EXPECT_EQ(form.SpeedButtons[2]->text(), "T");
    // "Button2" is Storno. It sets Cancelled and keeps position 8 and offset 5, and the next
    // activation shows those stored values.
    form.Button2Click();
    EXPECT_TRUE(form.Cancelled);
    EXPECT_EQ(pointNames.PointNamePosition, 8);
    EXPECT_EQ(pointNames.PointNameOffset, 5);
    form.FormActivate();
    EXPECT_EQ(form.SpeedButtons[7]->text(), "T");
    EXPECT_TRUE(form.SpeedButtons[2]->text().isEmpty());
    EXPECT_EQ(form.ComboBox1->currentText(), "5");

    form.PositionClick(3);
    form.ComboBox1->setCurrentIndex(11);
    // "Button1" is OK and stores the position and offset chosen: 3 and 15.
    form.Button1Click();
    EXPECT_EQ(pointNames.PointNamePosition, 3);
    EXPECT_EQ(pointNames.PointNameOffset, 15);
}

// Esc and the window's close box undo the choices as "STORNO" does, so the
// next OK does not store an offset that was cancelled.
TEST_F(NameStyle, EscAndTheCloseBoxActAsStorno)
{
    const std::pair<const char*, std::function<void(TForm56&)>> ways[] = {
        {"Esc", [](TForm56& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
        {"close box", [](TForm56& f) { f.close(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        form.show();
        form.PositionClick(3);
        form.ComboBox1->setCurrentIndex(11);  // 15
        leave(form);
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(form.Cancelled);
        // The size box returns to "5" on leaving, before the dialog is shown again.
        EXPECT_EQ(form.ComboBox1->currentText(), "5");
        form.show();
        EXPECT_EQ(form.SpeedButtons[7]->text(), "T");
        form.Button1Click();
        EXPECT_EQ(pointNames.PointNamePosition, 8);
        EXPECT_EQ(pointNames.PointNameOffset, 5);
    }
}

TEST_F(NameStyle, UnitLabelFollowsTheOffset)
{
    // The cases cover each of the three Czech plural forms of the unit label as the chosen offset
    // changes.
    const std::pair<int, const char*> cases[] = {{1, "obrazový bod"}, {3, "obrazové body"}, {0, "obrazových bodů"},
                                                 {5, "obrazových bodů"}};
    for (const auto& [index, unit] : cases) {
        form.ComboBox1->setCurrentIndex(index);
        EXPECT_EQ(QStringToCp1250(form.Label2->text()), unit);
    }
}

TEST_F(NameStyle, UserColourOrFontColourAndTransparency)
{
    form.FormActivate();
    // The font dialog answers Arial 9 in 0x00FF00, and the colour button then picks 0x0000FF. With
    // CheckBox2 checked, the picked colour is stored instead of the font's own.
    platform.fontDialog.answers.push_back({"Arial", 9, false, false, false, false, 0x00FF00, 1});
    form.Button3Click();
    platform.colourDialog.answers.push_back(0x0000FF);
    form.TransparentButton2Click();
    form.CheckBox2->setChecked(true);
    form.Button1Click();
    EXPECT_EQ(dataLayers.PointNameStyle.FontColour, 0x0000FFu);
    EXPECT_EQ(dataLayers.PointNameStyle.FontName, "Arial");
    EXPECT_EQ(dataLayers.PointNameStyle.FontSize, 9);

    form.FormActivate();
    // With CheckBox2 unchecked, the font's colour is stored. Clicking CheckBox1 turns transparency
    // on and disables TransparentButton1.
    form.CheckBox2->setChecked(false);
    form.CheckBox1->click();
    EXPECT_FALSE(form.TransparentButton1->isEnabled());
    form.Button1Click();
    EXPECT_EQ(dataLayers.PointNameStyle.FontColour, 0x00FF00u);
    EXPECT_TRUE(dataLayers.PointNameStyle.Transparent);
}

// The fixture's base is parameterised on EnteredCentre and flags, the two shared values that the
// centre dialog writes and reads.
class CentreEntryDialog : public test::StateResetTest<EnteredCentre, flags> {
protected:
    test::FakePlatform platform;
    TForm43 form;
};

TEST_F(CentreEntryDialog, JtskCentreOrAMessage)
{
    // ShowModally runs in place of the modal loop, so the test types as the user would. The first
    // try, with 399999.999 in FloatEdit1, gives the one range message; the second, with 400000, is
    // accepted.
    form.ShowModally = [&] {
        form.FloatEdit1->setText(QStringLiteral("399999.999"));
        form.FloatEdit2->setText(QStringLiteral("1100000"));
        form.Button2Click();
        form.FloatEdit1->setText(QStringLiteral("400000"));
        form.Button2Click();
    };
    EXPECT_TRUE(form.ShowDisplayCentreEntry(true));
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].text, "Hodnoty mimo povolený rozsah");
    // FloatEdit2 holds X and FloatEdit1 holds Y.
    EXPECT_EQ(EnteredCentre.X, 1100000.0L);
    EXPECT_EQ(EnteredCentre.Y, 400000.0L);
}

TEST_F(CentreEntryDialog, StornoLeavesNoCentre)
{
    // Storno clears a centre left from before to zero, and the call returns false.
    EnteredCentre = {1.0L, 2.0L};
    form.ShowModally = [&] { form.Button1Click(); };
    EXPECT_FALSE(form.ShowDisplayCentreEntry(false));
    EXPECT_EQ(EnteredCentre.X, 0.0L);
    EXPECT_EQ(EnteredCentre.Y, 0.0L);
}

TEST_F(CentreEntryDialog, WgsFormatsSwitchAndAnEmptySecondsFieldIsReported)
{
    // With seconds field 2 empty, OK reports missing values.
    form.RadioButton2->setChecked(true);
    form.DmsEdits[0]->setText(QStringLiteral("50"));
    form.DmsEdits[1]->setText(QStringLiteral("5"));
    form.DmsEdits[3]->setText(QStringLiteral("15"));
    form.DmsEdits[4]->setText(QStringLiteral("0"));
    form.DmsEdits[5]->setText(QStringLiteral("0"));
    form.Button2Click();
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].text, "Chybné nebo chybějící hodnoty");

    form.DmsEdits[2]->setText(QStringLiteral("30"));
    form.ChangeFormat(AngleFormat::Decimal);
    // The decimal degrees are 50 + 5/60 + 30/3600 = 50.0916666666667.
    EXPECT_EQ(form.DecimalEdits[0]->text(), "50.0916666666667");
    EXPECT_FALSE(form.DmsEdits[0]->isVisibleTo(&form));
    EXPECT_TRUE(form.DecimalEdits[0]->isVisibleTo(&form));
    form.ChangeFormat(AngleFormat::Dms);
    // Converting back pads the minutes to two digits and shows the seconds with three decimals.
    EXPECT_EQ(form.DmsEdits[1]->text(), "05");
    EXPECT_EQ(form.DmsEdits[2]->text(), "30.000");

    form.DmsEdits[2]->clear();
    form.ChangeFormat(AngleFormat::Dm);
    // When switching to degrees and minutes, an empty seconds field becomes "0". The minutes are
    // then 5 + 0/60 = 5.
    EXPECT_EQ(form.DmsEdits[2]->text(), "0");
    EXPECT_EQ(form.DmEdits[1]->text(), "5");
    // No new message appears, and the centre is stored as S-JTSK, with X above one million.
    form.Button2Click();
    EXPECT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_GT(EnteredCentre.X, 1000000.0L);
}

TEST_F(CentreEntryDialog, TakeOverFollowsTheMainWindow)
{
    // Take-over stays off until the main window has a result to give.
    EXPECT_FALSE(form.SpeedButton1->isEnabled());
    flags.MainPointJtskX = 1043000.1234L;
    flags.MainPointJtskY = 742000.5L;
    form.SetShownResult(true);
    EXPECT_TRUE(form.SpeedButton1->isEnabled());
    // Y goes to FloatEdit1 and X to FloatEdit2, each with three decimals: 1043000.1234 becomes
    // "1043000.123".
    form.SpeedButton1Click();
    EXPECT_EQ(form.FloatEdit1->text(), "742000.500");
    EXPECT_EQ(form.FloatEdit2->text(), "1043000.123");
    // Just above a tie of the third decimal, as the main window keeps it;
    // its double lies below.
    flags.MainPointJtskY = 742544.0085L;
    form.SpeedButton1Click();
    // The rounding works on the long double kept in flags, giving .009.
    EXPECT_EQ(form.FloatEdit1->text(), "742544.009");
    form.SetShownResult(false);
    EXPECT_FALSE(form.SpeedButton1->isEnabled());
}

} // namespace
} // namespace zx
