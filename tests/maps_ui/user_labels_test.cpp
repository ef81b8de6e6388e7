// Labels placed on the maps through their entry dialogs, the label list and
// the data layer dialog installed as the program installs them.
#include "tests/maps_ui/map_window_fixture.h"

#include "mapdata/ui/map_data_windows.h"
#include "terrain/ui/horizon_window.h"
#include "terrain/ui/progress_window.h"
#include "widgets/print_printer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace zx::test {
namespace {

// Runs the map window fixture with the map data dialogs wired to the main window, the map view
// (form22) and the user map (form29), so that tool buttons open the same dialog objects the tests
// script through their ShowModally hooks.
class UserLabelsTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        // The base fixture must come first, because the installation below takes its form, form22
        // and form29.
        MapWindowTest::SetUp();
        windows = std::make_unique<MapDataWindows>();
        form61 = std::make_unique<TForm61>();
        // form60 is built on form61, so form61 has to exist first.
        form60 = std::make_unique<TForm60>(*form61);
        InstallMapDataWindows(*form, *form22, *form29, *form60, *windows);
    }
    void TearDown() override
    {
        // Released in reverse order of creation: form60 before the form61 it was built on, and
        // both before the base fixture tears down the windows they were installed into.
        form60.reset();
        form61.reset();
        windows.reset();
        MapWindowTest::TearDown();
    }

    // Pixels of the colour within 12 pixels of p, on the user map.
    int CountNear(PixelPoint p, QColor colour) const
    {
        // The window is 25 × 25 pixels around p; valid() drops the pixels that fall outside the
        // picture, so near an edge only the part inside is counted.
        const QImage& picture = form29->Image1->Picture;
        int n = 0;
        for (int y = p.y - 12; y <= p.y + 12; ++y)
            for (int x = p.x - 12; x <= p.x + 12; ++x)
                n += picture.valid(x, y) && picture.pixelColor(x, y) == colour;
        return n;
    }

    // A label placed at the pixel on the user map as its Ctrl + right press does,
    // entered with the background colour and anchoring.
    void PlaceUserMapLabel(int x, int y, std::uint32_t background, bool anchored)
    {
        LabelSet& set = labelSets.UserMapLabels();
        // ASSERT_TRUE here only returns from this helper, so the calling test carries on after a
        // failure unless it checks the label itself.
        ASSERT_TRUE(BeginLabel(set, x, y));
        // Queued before the dialog runs, so the colour dialog opened while the label is being
        // entered answers with this colour.
        platform.colourDialog.answers.push_back(background);
        TForm39& dialog = windows->form39;
        // Replaces the modal loop: it types the text, picks the queued colour, sets the anchoring
        // and confirms with Button3.
        dialog.ShowModally = [&] {
            dialog.Edit1->setText(QStringLiteral("MMMMMM"));
            dialog.TransparentButton1Click();
            dialog.CheckBox2->setChecked(anchored);
            dialog.Button3->click();
        };
        form29->Tools.ShowUserTextUDialog();
        ASSERT_TRUE(set.LabelAccepted);
        // The pixel is turned back into JTSK coordinates, so the label is completed at the map
        // point that lies under (x, y) at the current view.
        const JtskPoint p = PixelToJtsk(mapState.UserMap, x, y);
        CompleteLabel(set, p.X, p.Y);
        form29->RefreshForeground();
    }

    std::unique_ptr<MapDataWindows> windows;
    std::unique_ptr<TForm61> form61;
    std::unique_ptr<TForm60> form60;
};

TEST_F(UserLabelsTest, AnchoredLabelFollowsAPanAndAFixedOneStays)
{
    form29->ShowUserPointsMap();
    form29->ShowPointUserMap(700000.0L, 1050000.0L);
    const QColor red(255, 0, 0), green(0, 255, 0);
    // A background of 0x0000FF shows on the map as red and 0x00FF00 as green; the counts look 4
    // pixels above each placed point.
    PlaceUserMapLabel(300, 300, 0x0000FF, true);
    PlaceUserMapLabel(500, 300, 0x00FF00, false);
    EXPECT_GT(CountNear({300, 296}, red), 40);
    EXPECT_GT(CountNear({500, 296}, green), 40);
    EXPECT_TRUE(labelSets.UserMapLabels().LabelsDrawn);

    const LabelSet& set = labelSets.UserMapLabels();
    // 0.05 km is a pan of 50 m; index 1 is the first label placed, the anchored one.
    form29->FloatEdit1->setText(QStringLiteral("0.05"));
    form29->PanClick(PanDirection::North);
    const PixelPoint moved = JtskToPixel(mapState.UserMap, set.Labels.AnchorX[1], set.Labels.AnchorY[1]);
    ASSERT_GT(moved.y, 330);  // 50 m north moves the map's content down
    // The anchored label left its old pixel and is found again 4 pixels above where its map point
    // now lies, while the fixed green label still sits at its place on the screen.
    EXPECT_EQ(CountNear({300, 296}, red), 0);
    EXPECT_GT(CountNear({moved.x, moved.y - 4}, red), 40);
    EXPECT_GT(CountNear({500, 296}, green), 40);
}

TEST_F(UserLabelsTest, LabelListOkStornoAndZrusitPopisy)
{
    form29->ShowUserPointsMap();
    PlaceUserMapLabel(300, 300, 0x0000FF, false);
    TForm46& list = windows->form46;
    const QColor red(255, 0, 0);

    // Storno throws away "vypnout vše", so the label is still drawn afterwards.
    list.ShowModally = [&] {
        list.SpeedButton2Click();  // "vypnout vše"
        list.Button2->click();     // "Storno"
    };
    form29->SpeedButton(19)->click();
    EXPECT_GT(CountNear({300, 296}, red), 40);

    // OK applies the switch-off: the label is no longer drawn but is still kept in the set.
    list.ShowModally = [&] {
        list.SpeedButton2Click();
        list.Button1->click();
    };
    form29->SpeedButton(19)->click();
    EXPECT_EQ(CountNear({300, 296}, red), 0);
    EXPECT_EQ(labelSets.UserMapLabels().LabelCount, 1);

    // Button3 removes the labels themselves, so the count drops to zero.
    list.ShowModally = [&] { list.Button3->click(); };
    form29->SpeedButton(19)->click();
    EXPECT_EQ(labelSets.UserMapLabels().LabelCount, 0);
}

TEST_F(UserLabelsTest, ClearingTheIdentViewLabels)
{
    // Two identical points with point 2 selected; the refit flag is set before the view opens.
    transPoints.TransIdentPoints = {{1045000, 740000, "", {}}, {1045400, 740400, "A", {}}};
    transPoints.TransIdentLastIndex = 1;
    transPoints.TransIdentSelection = {false, true};
    mapState.MapViewRefit = true;
    form22->ShowIdenticalPointsMap();
    QToolButton* clear = form22->SpeedButton(13);
    ASSERT_NE(clear, nullptr);
    EXPECT_FALSE(clear->isEnabled());
    LabelSet& set = labelSets.MapViewLabels(1);
    // Label set 1 belongs to the identical-points view; its text is set before the label is
    // completed.
    BeginLabel(set, 200, 200);
    set.Labels.Text[1] = "popis";
    CompleteLabel(set, 1045000.0L, 740000.0L);
    form22->RefreshForeground();
    ASSERT_TRUE(clear->isEnabled());
    // Clearing empties the text slot and turns labels off, which leaves nothing to clear, so the
    // button disables itself again.
    clear->click();
    EXPECT_EQ(set.LabelCount, 0);
    EXPECT_FALSE(set.LabelsOn);
    EXPECT_EQ(set.Labels.Text[1], "");
    EXPECT_FALSE(clear->isEnabled());
}

TEST_F(UserLabelsTest, LegendOfTheLayerDialogLeftAndRight)
{
    form29->ShowUserPointsMap();
    dataLayers.BasicLayerHasPoints = true;
    TForm38& dialog = windows->form38;
    // The same dialog is scripted twice: left legend (corner 1), then right (corner 2).
    for (const bool right : {false, true}) {
        dialog.ShowModally = [&] {
            dialog.FormActivate();
            dialog.CheckBox3->setChecked(true);
            (right ? dialog.RadioButton5 : dialog.RadioButton4)->setChecked(true);
            dialog.Button2Click();
        };
        form29->SpeedButton(26)->click();
        EXPECT_EQ(dataLayers.LayerLegendCorner, right ? 2 : 1);
        const QImage& picture = form29->Image1->Picture;
        // For a right legend the frame sits at width − 21; the test accepts black anywhere within
        // 2 pixels of that column on row 60.
        const int frameX = right ? picture.width() - 21 : 20;  // the box's black frame 20 pixels from the edge
        bool frame = false;
        for (int x = frameX - 2; x <= frameX + 2; ++x)
            frame = frame || picture.pixelColor(x, 60) == QColor(0, 0, 0);
        EXPECT_TRUE(frame) << (right ? "right" : "left");
    }
}

TEST_F(UserLabelsTest, DisplayCentreFromTheDialog)
{
    form29->ShowUserPointsMap();
    TForm43& dialog = windows->form43;
    dialog.ShowModally = [&] {
        EXPECT_TRUE(dialog.SpeedButton1->isVisibleTo(&dialog));
        // The second field sets CentreX: 1043000 ends up as the centre, allowed 1 m of rounding.
        dialog.FloatEdit1->setText(QStringLiteral("742000"));
        dialog.FloatEdit2->setText(QStringLiteral("1043000"));
        dialog.Button2Click();
    };
    form29->CentreEntryClick();
    EXPECT_EQ(mapState.UserMap.Zoom, 13);
    EXPECT_NEAR(static_cast<double>(mapState.UserMap.CentreX), 1043000.0, 1.0);

    // The map view hides the take-over; Storno leaves the view.
    ShowPragueInMap();
    const long double centre = mapState.ComputedView.CentreX;
    dialog.ShowModally = [&] {
        EXPECT_FALSE(dialog.SpeedButton1->isVisibleTo(&dialog));
        // Button1Click is Storno, so the computed view keeps the centre it had.
        dialog.Button1Click();
    };
    form22->CentreEntryClick();
    EXPECT_EQ(mapState.ComputedView.CentreX, centre);
}

TEST_F(UserLabelsTest, TheMainWindowOffersItsPointToTheCentreEntry)
{
    // The take-over button stays disabled until the main window has computed a point; clicking it
    // then fills the first coordinate field.
    EXPECT_FALSE(windows->form43.SpeedButton1->isEnabled());
    ComputePrague(*form);
    EXPECT_TRUE(windows->form43.SpeedButton1->isEnabled());
    windows->form43.SpeedButton1Click();
    EXPECT_FALSE(windows->form43.FloatEdit1->text().isEmpty());
}

} // namespace
} // namespace zx::test
