// The dialogs of the background imagery: the WMS layer dialog with its .wfc
// file, the colour adjustment's preview and the map comparison.
#include "tests/maps_ui/map_window_fixture.h"

#include "maps/base_map_fetch.h"
#include "maps/blend_state.h"
#include "maps/ui/imagery_windows.h"
#include "maps/wfc_file.h"
#include "maps/wms_settings.h"
#include "core/whole_file.h"
#include "platform/file_attributes.h"
#include "online/defunct_settlements.h"
#include "tests/support/temp_dir.h"
#include "widgets/grad_btn.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

namespace zx::test {
namespace {

// Adds the imagery dialogs to the map-window fixture, with the WMS, blend and base-map states
// cleared around each test. TearDown destroys the dialogs before clearing those states.
class ImageryDialogTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        ResetStates(wmsSettings, blendState, baseMapStore);
        imagery = std::make_unique<ImageryWindows>();
        // Install runs between saving and restoring the fetch, so the map draws through the
        // fixture's fetch and the fixture's fetch counter still counts the redraws.
        const auto fetch = baseMapSource.Fetch;
        imagery->Install(*form22, *form29);
        // The fixture's base map, no web layers.
        baseMapSource.Fetch = fetch;
        baseMapSource.Layers = nullptr;
    }
    void TearDown() override
    {
        imagery.reset();
        ResetStates(wmsSettings, blendState, baseMapStore);
        MapWindowTest::TearDown();
    }
    std::unique_ptr<ImageryWindows> imagery;
};

TEST_F(ImageryDialogTest, WmsOkWritesTheSettingsAndRedrawsTheOpenMap)
{
    // With the user map shown and marked open, OK has an open map to redraw, which the rise in
    // fetches shows.
    form29->ShowUserPointsMap();
    mapState.UserMapOpen = true;
    TForm36& d = imagery->form36;
    d.show();
    EXPECT_TRUE(d.CheckBox(8)->isChecked()) << "overlays off at start";
    EXPECT_EQ(d.GradBtn(20)->BeginColor(), RGBColor(0, 0, 128));
    EXPECT_EQ(d.GradBtn(21)->BeginColor(), RGBColor(0, 255, 255));
    // Unticking box 8 lets the overlays apply. Slider 4 at 30 gives an orientation opacity of 100
    // - 30 = 70.
    d.CheckBox(8)->setChecked(false);
    d.CheckBox(13)->setChecked(true);
    d.CheckBox(41)->setChecked(true);
    d.Form58->TickAll(false);
    d.CheckListBox1->item(8)->setCheckState(Qt::Checked);
    d.TrackBar(4)->setValue(30);
    // The fake colour dialog answers the next button click with white, and this click belongs to
    // button 20.
    platform.colourDialog.answers = {RGBColor(255, 255, 255)};
    d.GradBtnClick(20);
    // The fetch count before OK, so that only the redraw caused by OK is measured.
    const int before = fetches;
    d.Button1Click();
    const WmsSettings& w = wmsSettings;
    EXPECT_TRUE(w.WmsDataShown);
    EXPECT_TRUE(w.Styles.AdminSwitch[0]);
    EXPECT_TRUE(w.WmsAdminOn);
    EXPECT_TRUE(w.WmsAnyOverlayOn);
    EXPECT_FALSE(w.Styles.GeonamesOn) << "GEONAMES ticked without a class";
    EXPECT_TRUE(w.WmsOrientationFlags[8]);
    EXPECT_TRUE(w.WmsOrientationOn);
    EXPECT_EQ(w.OrientationOpacity, 70.0L);
    EXPECT_EQ(w.Styles.AdminColours[2][0], 0xFFFFFE) << "white kept as (254, 255, 255)";
    EXPECT_EQ(w.Styles.AdminColours[0][7], 0xFFFF00) << "the orthophoto column from its own button";
    EXPECT_GT(fetches, before) << "the open user map redrew";
}

// Controls that cannot work here are off and their hints say why: the
// defunct settlements' names without the table, printing without a printer.
TEST_F(ImageryDialogTest, ControlsThatCannotWorkSayWhy)
{
    TForm36& d = imagery->form36;
    // With no entries in the table, box 48 and button 28 stay disabled, and each tooltip names the
    // missing table.
    ASSERT_TRUE(DefunctSettlements().Entries.empty());  // the table ships without entries
    for (QWidget* control : std::initializer_list<QWidget*>{d.CheckBox(48), d.GradBtn(28)}) {
        EXPECT_FALSE(control->isEnabled());
        EXPECT_TRUE(control->toolTip().contains(QStringLiteral(u"tabulka zaniklých sídel (defunct_settlements.txt)")))
            << control->toolTip().toStdString();
    }
    const QString noPrinter = QStringLiteral(u"Nedostupné: není nainstalována žádná tiskárna.");
    // No-op print-preview hooks on both windows leave the printer flag as the only thing the loop
    // varies.
    form29->Tools.PrintPreviewPicture = form22->Tools.PrintPreviewPicture = [](const QImage&) {};
    for (const bool printer : {false, true}) {
        SCOPED_TRACE(printer);
        environment.PrinterPresent = printer;
        // The buttons read PrinterPresent only when refreshed, so both windows are refreshed after
        // each change.
        form29->RefreshToolButtons();
        form22->RefreshToolButtons();
        QToolButton* userMapPrint = form29->SpeedButton(31);
        EXPECT_EQ(userMapPrint->isEnabled(), printer);
        // Without a printer the tooltip gains a second line giving the reason.
        EXPECT_EQ(userMapPrint->toolTip(), printer ? QStringLiteral(u"tisk mapy") : QStringLiteral(u"tisk mapy\n") + noPrinter);
        EXPECT_EQ(form22->BitBtn1->isEnabled(), printer);
        EXPECT_EQ(form22->BitBtn1->toolTip().contains(noPrinter), !printer);
    }
}

TEST_F(ImageryDialogTest, WmsStornoAndSwitchingAllOff)
{
    TForm36& d = imagery->form36;
    d.show();
    // Box 8 is already ticked at start. Of the boxes ticked here, 42, 46 and 48 survive the
    // switch-off.
    for (int box : {1, 9, 13, 18, 20, 28, 32, 41, 44, 48, 46, 42})
        d.CheckBox(box)->setChecked(true);
    d.CheckListBox1->item(0)->setCheckState(Qt::Checked);
    d.SpeedButton1Click();
    for (int box : {1, 9, 13, 18, 20, 28, 32, 41, 44})
        EXPECT_FALSE(d.CheckBox(box)->isChecked()) << box;
    for (int box : {8, 42, 46, 48})
        EXPECT_TRUE(d.CheckBox(box)->isChecked()) << box << " stays";
    EXPECT_EQ(d.CheckListBox1->item(0)->checkState(), Qt::Unchecked);
    d.CheckBox(8)->setChecked(false);
    // Storno after the changes must leave the global settings untouched.
    d.Button2Click();
    EXPECT_FALSE(wmsSettings.WmsDataShown) << "nothing applied";
    EXPECT_FALSE(wmsSettings.Styles.DefunctNamesOn);
}

// The comparative page names the current orthophoto once, and its choice
// still excludes the thematic layers though they stand in other frames.
TEST_F(ImageryDialogTest, CurrentOrthophotoIsNamedOnceOnTheComparativePage)
{
    TForm36& d = imagery->form36;
    const QWidget* page = d.RadioButton1->parentWidget();
    int named = 0;
    // Counts the widgets on the page whose button text, group title or label text is exactly that
    // name.
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            text = button->text();
        else if (const auto* group = qobject_cast<const QGroupBox*>(w))
            text = group->title();
        else if (const auto* label = qobject_cast<const QLabel*>(w))
            text = label->text();
        named += text == QStringLiteral(u"Ortofotomapa aktuální");
    }
    EXPECT_EQ(named, 1);
    // Each of the two radio buttons clears the other.
    d.RadioButton2->click();
    EXPECT_FALSE(d.RadioButton1->isChecked());
    d.RadioButton1->click();
    EXPECT_FALSE(d.RadioButton2->isChecked());
}

TEST_F(ImageryDialogTest, SavedWfcHas1048BytesAndLoadsIntoEqualSettings)
{
    TempDir dir;
    TForm36& d = imagery->form36;
    d.show();
    // Ticks a spread of boxes and moves two sliders and one colour button, so the reload can be
    // checked against several kinds of control.
    for (int box : {3, 10, 14, 19, 21, 29, 33, 36, 45, 48})
        d.CheckBox(box)->setChecked(true);
    d.CheckBox(8)->setChecked(false);
    d.RadioButton2->setChecked(true);
    d.TrackBar(1)->setValue(80);
    d.TrackBar(5)->setValue(35);
    // This colour goes to button 28 and comes back after the load as the defunct names' colour.
    platform.colourDialog.answers = {RGBColor(10, 20, 30)};
    d.GradBtnClick(28);
    const std::filesystem::path chosen = dir.file("Vrstvy.WFC");
    platform.fileDialog.answers = {chosen};
    // The file dialog returns the chosen path, and the saved record is written under the path with
    // .wfc appended.
    d.SpeedButton4Click();
    const std::filesystem::path written = dir.file("Vrstvy.WFC.wfc");
    ASSERT_TRUE(std::filesystem::exists(written)) << "the extension compared case-sensitively";
    EXPECT_EQ(std::filesystem::file_size(written), 1048U);
    ASSERT_FALSE(platform.messageBox.shown.empty());
    EXPECT_EQ(platform.messageBox.shown.back().text, "Konfigurační soubor Vrstvy.WFC.wfc byl uložen");
    EXPECT_FALSE(wmsSettings.WmsDataShown) << "saving applies nothing";
    // The saving dialog is closed without applying anything.
    d.Button2Click();

    // Another dialog of a fresh run loads it.
    ResetStates(wmsSettings);
    // A new dialog loads the file, so nothing can come from the first dialog's controls.
    TForm36 other;
    other.show();
    platform.fileDialog.answers = {written};
    // After a load, Button2 is disabled, so clicking it leaves the dialog open.
    other.SpeedButton9Click();
    EXPECT_FALSE(other.Button2->isEnabled()) << "only OK leaves after a load";
    other.Button2Click();
    EXPECT_TRUE(other.isVisible());
    EXPECT_EQ(other.TrackBar(1)->value(), 80);
    EXPECT_EQ(other.TrackBar(5)->value(), 35);
    EXPECT_TRUE(other.RadioButton2->isChecked());
    other.Button1Click();
    // 80 * 2.55 = 204 and 255 - 204 = 51. Slider 5 at 35 gives 100 - 35 = 65, as slider 4 did for
    // the orientation opacity.
    EXPECT_EQ(wmsSettings.ReliefStrength, 51.0L) << "255 - Round(80 * 2.55)";
    EXPECT_EQ(wmsSettings.ProtectedAreasOpacity, 65.0L);
    EXPECT_EQ(wmsSettings.Styles.DefunctNamesColour, RGBColor(10, 20, 30));
    EXPECT_TRUE(wmsSettings.Styles.DefunctNamesOn);
    EXPECT_TRUE(wmsSettings.WmsDataShown);
    // RadioButton2 selects the second comparative variant.
    EXPECT_EQ(wmsSettings.ComparativeVariant, 2);
    EXPECT_TRUE(wmsSettings.Styles.CadastreSwitch[2]);
    EXPECT_TRUE(wmsSettings.Styles.GeomorphologySwitch[2]);
    EXPECT_TRUE(wmsSettings.WmsHeightsOn);
    EXPECT_TRUE(other.Button2->isEnabled());
}

TEST_F(ImageryDialogTest, WfcOfAnotherSizeIsRefusedAndTheSettingsStay)
{
    TempDir dir;
    const std::filesystem::path file = dir.file("short.wfc");
    // 1000 bytes is not the 1048 of the record. The refusal names the expected size, the settings
    // stay, and Button2 stays enabled because no load took place.
    WriteFileBytes(file, std::string(1000, '\0'));
    // This flag is set beforehand so that an overwrite by the load would show.
    wmsSettings.Styles.StreetNames = true;
    TForm36& d = imagery->form36;
    d.show();
    platform.fileDialog.answers = {file};
    d.SpeedButton9Click();
    ASSERT_EQ(platform.messageBox.shown.size(), 1U);
    EXPECT_NE(platform.messageBox.shown[0].text.find("1048"), std::string::npos);
    EXPECT_TRUE(wmsSettings.Styles.StreetNames);
    EXPECT_TRUE(d.Button2->isEnabled());
}

// The .wfc replaces its file as every save does: a write error keeps the old
// file whole, a read-only file is refused untouched.  A file far longer than
// the record is refused by its size without being read whole.
TEST_F(ImageryDialogTest, WfcSaveKeepsTheOldFileAndAnOversizeFileIsRefusedBySize)
{
    TempDir dir;
    const std::filesystem::path file = dir.file("vrstvy.wfc");
    // The old file has the valid size, so the checks below see only whether the save touched it.
    const std::string old(1048, 'o');
    WriteFileBytes(file, old);
    TForm36& d = imagery->form36;
    d.show();

    // The part file opens, but every write into it fails: the disk is full.
    std::filesystem::create_symlink("/dev/full", PartFileName(file.string()));
    platform.fileDialog.answers = {file};
    // Answer 0 accepts replacing the existing file.
    platform.messageBox.answers = {0};  // replace the existing file
    d.SpeedButton4Click();
    ASSERT_FALSE(platform.messageBox.shown.empty());
    EXPECT_EQ(platform.messageBox.shown.back().text, "Soubor vrstvy.wfc nelze zapsat");
    EXPECT_EQ(ReadFileBytes(file), old);
    // symlink_status looks at the link itself. Following it would find /dev/full, which always
    // exists.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(PartFileName(file.string()))));

    // Once the file is read-only, the save is refused with the read-only message and the bytes
    // stay. ClearReadOnly then lets the resize below change the file.
    ASSERT_TRUE(platform::SetReadOnly(file, true));
    platform.fileDialog.answers = {file};
    platform.messageBox.answers = {0};
    d.SpeedButton4Click();
    EXPECT_EQ(platform.messageBox.shown.back().text, kReadOnlyTargetMessage);
    EXPECT_EQ(ReadFileBytes(file), old);
    platform::ClearReadOnly(file);

    wmsSettings.Styles.StreetNames = true;
    // Enlarging the file to 200 MB keeps it cheap to create while giving it a size that cannot
    // hold the record.
    std::filesystem::resize_file(file, 200'000'000);
    platform.fileDialog.answers = {file};
    d.SpeedButton9Click();
    EXPECT_EQ(platform.messageBox.shown.back().text, WfcRefusalText(WfcStatus::WrongSize));
    EXPECT_TRUE(wmsSettings.Styles.StreetNames);
    EXPECT_TRUE(d.Button2->isEnabled());
}

// An 800 x 620 picture of one colour, the same size as the rasters used in the comparison tests.
QImage Solid(QColor colour)
{
    QImage image(800, 620, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// AdjustBaseMapColours runs the dialog modally. Each singleShot(0) queues the clicks to run inside
// that dialog's loop. The call returns true after OK and false after cancel.
TEST_F(ImageryDialogTest, ColourAdjustPreviewAndOk)
{
    TForm54& d = imagery->form54;
    QTimer::singleShot(0, &d, [&d] {
        d.RadioButton1->setChecked(true);  // grey
        EXPECT_EQ(blendState.ColourAdjustMode, kAdjustGrey);
        d.Button4Click();
        // The grey preview of pure red has 76 on every channel.
        EXPECT_EQ(d.Preview.pixelColor(10, 10), QColor(76, 76, 76));
        d.Button1Click();
    });
    EXPECT_TRUE(d.AdjustBaseMapColours(kUserMapSource, Solid(Qt::red)));
    EXPECT_EQ(blendState.ColourAdjustMode, kAdjustGrey);

    QTimer::singleShot(0, &d, [&d] {
        d.TrackBar1->setValue(40);
        d.RadioButton4->setChecked(true);
        d.Button2Click();
    });
    // Cancelling drops the second run's slider and mode, so the grey mode and a brightness of 0
    // remain.
    EXPECT_FALSE(d.AdjustBaseMapColours(kUserMapSource, Solid(Qt::red)));
    EXPECT_EQ(blendState.ColourAdjustMode, kAdjustGrey);
    EXPECT_EQ(blendState.Brightness, 0);
}

TEST_F(ImageryDialogTest, ComparisonAutoEndsFullAndUkoncitRestores)
{
    // Each source has its own colour (red map, blue comparison map, green orthophoto), so one
    // pixel tells which source shows.
    baseMapStore.AdjustedUserMap = RasterImage(800, 620, 255, 0, 0);
    baseMapStore.ComparisonMap = RasterImage(800, 620, 0, 0, 255);
    baseMapStore.ComparisonOrthophoto = RasterImage(800, 620, 0, 255, 0);
    QImage picture = Solid(QColor(7, 7, 7));
    int repaints = 0;
    TForm59& d = imagery->form59;
    // The comparison draws into picture and calls the callback to repaint.
    d.StartMapComparison(&picture, [&repaints] { ++repaints; });
    EXPECT_TRUE(blendState.ComparisonOpen);
    EXPECT_EQ(d.TrackBar1->value(), 0);
    // At slider 0 the comparison is drawn at opacity 1 of 255: red 255 * 254 / 255 = 254 and blue
    // 1.
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(254, 0, 1)) << "opacity 1 of 255";
    // The automatic run steps the slider up to 100, ending fully on the blue comparison map. The
    // fake clock shows it waited 250 before each of at least 26 steps.
    d.Button2Click();
    EXPECT_EQ(d.TrackBar1->value(), 100);
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(0, 0, 255));
    EXPECT_GE(platform.clock.now, 1000 + 26 * 250) << "waited between the steps";
    // The second variant compares against the green orthophoto instead.
    d.RadioButton2->setChecked(true);
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(0, 255, 0));
    d.CheckBox1->setChecked(true);
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(255, 0, 0)) << "reversed: the map over the orthophoto";
    // Ending the comparison puts the original picture back and clears the open flag.
    d.Button1Click();
    EXPECT_FALSE(blendState.ComparisonOpen);
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(7, 7, 7));
    // There is at least one repaint per automatic step.
    EXPECT_GE(repaints, 26);
}

TEST_F(ImageryDialogTest, BlendButtonsFollowTheHistoricalPicture)
{
    // Without a historical picture, the blend button is off and the slider is hidden.
    form29->ShowUserPointsMap();
    mapState.UserMapOpen = true;
    EXPECT_FALSE(form29->SpeedButton(12)->isEnabled());
    EXPECT_FALSE(form29->TrackBar1->isVisibleTo(form29.get()));
    // The state must be both loaded and ready, with the raster present, before the refresh enables
    // buttons 12 and 25 and shows the slider.
    blendState.HistPictureState = kHistPictureLoaded;
    blendState.HistPictureReady = true;
    baseMapStore.Historical = RasterImage(800, 620, 0, 0, 0);
    form29->RefreshToolButtons();
    EXPECT_TRUE(form29->SpeedButton(12)->isEnabled());
    EXPECT_TRUE(form29->SpeedButton(25)->isEnabled());
    EXPECT_TRUE(form29->TrackBar1->isVisibleTo(form29.get()));
    // The whole-picture blend at level 0 shows only the historical picture.
    form29->TrackBar1->setValue(0);
    // The click turns the whole-picture blend on, and at level 0 the black historical raster
    // shows.
    form29->SpeedButton12Click();
    EXPECT_TRUE(blendState.HistBlendOn);
    EXPECT_EQ(form29->Image1->Picture.pixelColor(400, 300), QColor(0, 0, 0));
    // At level 10 the pixel has the colour of the fixture's base map, with nothing of the
    // historical picture.
    form29->TrackBar1->setValue(10);
    EXPECT_EQ(form29->Image1->Picture.pixelColor(400, 300), QColor(250, 250, 240)) << "only the map";
}

} // namespace
} // namespace zx::test
