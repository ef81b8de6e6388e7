// The buttons that hand the view to tools of other subsystems: the 3D view
// with its questions, the overview pick, the colour adjustment and the print
// preview.
#include "tests/maps_ui/map_window_fixture.h"

#include "core/service_catalogue.h"
#include "tests/support/http_stand_in.h"
#include "tests/support/print_footer_pixels.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>

#include <tuple>

namespace zx::test {
namespace {

// The arguments of one 3D-view request, together with the map-state settings read at the moment of
// the call.
struct View3DCall {
    int zoom, source, mapType;
    bool refine, local, file;
    int area;
};

// Replaces the 3D view with a recorder, reports SRTM data as present and shows the Prague point in
// the map before each test.
class MapToolsTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        environment.SrtmPresent = true;
        // The recorder reads mapState during the call, so each test sees the settings the button
        // had set before it asked for the view.
        form22->Tools.Show3DView = [this](int zoom, int source, int mapType, long double, long double) {
            calls.push_back({zoom, source, mapType, mapState.View3DRefine, mapState.View3DLocalProfile,
                             mapState.View3DOpenFile, mapState.View3DLocalProfileArea});
            // Fails the first `failures` calls: with failures = 1 the first call returns 1 > 1,
            // false, and the second returns 2 > 1, true.
            return calls.size() > failures;
        };
        ShowPragueInMap();
    }
    // Every request in order; a failed one is recorded too.
    std::vector<View3DCall> calls;
    // How many requests, counted from the first, report failure.
    std::size_t failures = 0;
};

// A Shift-click asks for the local profile area; answers 0, 1 and 2 must give area codes 1, 2 and
// 3.
TEST_F(MapToolsTest, LocalProfileAreasCarryTheCodesThe3DGridReads)
{
    ASSERT_TRUE(form22->SpeedButton(23)->isEnabled());
    const std::vector<std::pair<int, int>> answers{{0, 1}, {1, 2}, {2, 3}};
    for (const auto& [button, code] : answers) {
        // One button index per message box, taken in order.
        platform.messageBox.answers = {button};
        QTest::mouseClick(form22->SpeedButton(23), Qt::LeftButton, Qt::ShiftModifier);
        ASSERT_FALSE(calls.empty());
        EXPECT_TRUE(calls.back().local);
        // On failure the label of the chosen button is printed.
        EXPECT_EQ(calls.back().area, code) << platform.messageBox.shown.back().buttons[std::size_t(button)];
    }
    EXPECT_EQ(platform.messageBox.shown.back().title, "Lokální 3D profil");
    EXPECT_EQ(platform.messageBox.shown.back().buttons,
              (std::vector<std::string>{"80 x 60 m", "60 x 45 m", "30 x 22.5 m", "Storno"}));
    // Storno asks nothing of the 3D view.
    const std::size_t before = calls.size();
    // Index 3 is Storno, the fourth button.
    platform.messageBox.answers = {3};
    QTest::mouseClick(form22->SpeedButton(23), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(calls.size(), before);
}

// The refined request fails, so a second request follows without refinement; exactly two show that
// the fallback happens once.
TEST_F(MapToolsTest, RefinedDataFallBackToTheTerrainGridOnce)
{
    // Only the first request reports failure.
    failures = 1;
    // Index 1 is the refined (DMR4g) choice.
    platform.messageBox.answers = {1};
    QTest::mouseClick(form22->SpeedButton(23), Qt::LeftButton);
    EXPECT_EQ(platform.messageBox.shown.at(0).buttons,
              (std::vector<std::string>{"Základní (SRTM)", "Zpřesněné (DMR4g)", "načíst data ze souboru", "Storno"}));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].refine);
    EXPECT_FALSE(calls[1].refine);
    EXPECT_EQ(calls[0].source, 2);
    EXPECT_EQ(calls[0].zoom, 13);
    // The second box is the notice of the fallback.
    EXPECT_EQ(platform.messageBox.shown.at(1).text,
              "Služba poskytující výškové údaje je momentálně nedostupná.\r\nBude použita standardní metoda z dat SRTM.");
}

// After three zoom steps out the refined choice is gone, so index 1 now means loading from a file.
TEST_F(MapToolsTest, BelowZoom11NoRefinedDataAndAFileMayBeOpened)
{
    form22->ZoomStepClick(-3);
    platform.messageBox.answers = {1};
    // The file dialog answers with this path.
    platform.fileDialog.answers = {dir.file("teren.3Dv")};
    QTest::mouseClick(form22->SpeedButton(23), Qt::LeftButton);
    EXPECT_EQ(platform.messageBox.shown.at(0).buttons,
              (std::vector<std::string>{"Základní (SRTM)", "načíst data ze souboru", "Storno"}));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].file);
    EXPECT_EQ(mapState.View3DFileName, dir.file("teren.3Dv").string());
    EXPECT_EQ(platform.fileDialog.shown.back().title, "Vstupní soubor 3D profilu");
    // A cancelled file choice opens nothing.
    platform.messageBox.answers = {1};
    QTest::mouseClick(form22->SpeedButton(23), Qt::LeftButton);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(mapState.View3DOpenFile);
}

// The adjustment is offered only when layer 1 has loaded; then it gets target 2 and the whole 800
// × 620 base picture.
TEST_F(MapToolsTest, ColourAdjustmentNeedsALoadedBaseMap)
{
    bool asked = false;
    form22->Tools.AdjustBaseMapColours = [&](int target, const QImage& base) {
        asked = true;
        EXPECT_EQ(target, 2);
        EXPECT_EQ(base.size(), QSize(800, 620));
        return true;
    };
    // With layer 1 failed the click must stop at the message.
    mapState.LayerLoadOk[1] = false;
    form22->ColourAdjustClick();
    EXPECT_FALSE(asked);
    EXPECT_EQ(LastMessage(), "Mapa nebyla načtena");
    mapState.LayerLoadOk[1] = true;
    // The fetch count before the click, so that the rebuild can be shown to fetch nothing.
    const int before = fetches;
    form22->ColourAdjustClick();
    EXPECT_TRUE(asked);
    // The adjusted base map comes from its saved file, not from a new fetch.
    EXPECT_TRUE(form22->LastRedraw.rebuilt);
    EXPECT_EQ(fetches, before);
    EXPECT_FALSE(mapState.ReloadSavedBaseMap);
}

// The rebuild over the adjusted base map asks the overlays again: an old
// failure of the boundaries is not shown once more, while a failed shaded
// relief, which the saved base picture lacks, still is.
TEST_F(MapToolsTest, ColourAdjustmentRebuildForgetsOldOverlayFailures)
{
    // The adjustment always accepts.
    form22->Tools.AdjustBaseMapColours = [](int, const QImage&) { return true; };
    const struct {
        int flag;
        bool failedAfter;
    } cases[] = {{3, false}, {17, false}, {8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        // Every flag is set back to true before each case, so only the one flag under test has
        // failed.
        for (bool& ok : mapState.LayerLoadOk)
            ok = true;
        mapState.LayerLoadOk[static_cast<std::size_t>(c.flag)] = false;
        form22->ColourAdjustClick();
        EXPECT_TRUE(form22->LastRedraw.updatesFailureIcon);
        EXPECT_EQ(form22->LastRedraw.anyLayerFailed, c.failedAfter);
        EXPECT_EQ(mapState.LayerLoadOk[static_cast<std::size_t>(c.flag)], !c.failedAfter);
    }
}

// The comparison maps load under the green splash and the hourglass; a
// failed load ends with its message, the cursor restored.
TEST_F(MapToolsTest, ComparisonMapsLoadUnderTheGreenSplashAndTheHourglass)
{
    HttpStandIn server;  // every path 404
    serviceCatalogue.CadastralGeoportalWms = server.baseUrl();
    mapState.UserMap.MapType = 7;
    mapState.UserMap.Zoom = 15;
    blendState.ComparisonMapsLoaded = false;
    std::vector<std::tuple<std::string, unsigned, bool>> splashes;
    // Notes, at the moment the splash appears, whether the hourglass is already set.
    form29->Tools.ShowSplash = [&](const std::string& caption, unsigned rgb) {
        const QCursor* cursor = QApplication::overrideCursor();
        splashes.emplace_back(caption, rgb, cursor && cursor->shape() == Qt::WaitCursor);
    };
    bool started = false;
    form29->Tools.StartMapComparison = [&] { started = true; };
    form29->SpeedButton29Click();
    ASSERT_EQ(splashes.size(), 1u);
    EXPECT_EQ(std::get<0>(splashes[0]), "Načítají se porovnávací mapy");
    EXPECT_EQ(std::get<1>(splashes[0]), 0x008000u);  // RGB(0, 128, 0)
    EXPECT_TRUE(std::get<2>(splashes[0]));
    // No override cursor may remain after the failure.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(started);
    EXPECT_EQ(LastMessage(), "Porovnávací mapy nelze načíst!");
    ResetStates(serviceCatalogue);
}

// The online test flag is cleared while the pick runs and set again afterwards; the picked point
// becomes the computed view's centre.
TEST_F(MapToolsTest, OverviewPickCentresTheView)
{
    flags.RepublicTestOnline = true;
    // Asserts the map type and zoom it is given, then answers with a point and a pick of 4, which
    // must lead to zoom 5.
    form22->Tools.PickOnOverviewMap = [](int mapType, int zoom, long double& x, long double& y, int& picked) {
        EXPECT_EQ(mapType, 8);
        EXPECT_EQ(zoom, 13);
        EXPECT_FALSE(flags.RepublicTestOnline);
        x = 1100000;
        y = 600000;
        picked = 4;
        return true;
    };
    form22->OverviewPickClick();
    EXPECT_TRUE(flags.RepublicTestOnline);
    EXPECT_EQ(mapState.ComputedView.CentreX, 1100000.0L);
    EXPECT_EQ(mapState.ComputedView.Zoom, 5);
}

TEST_F(MapToolsTest, PrintPreviewGetsThePictureWithItsFooter)
{
    // A printer must be present before the refreshed buttons can enable the print preview.
    environment.PrinterPresent = true;
    QImage printed;
    form22->Tools.PrintPreviewPicture = [&](const QImage& picture) { printed = picture; };
    form22->RefreshToolButtons();
    ASSERT_TRUE(form22->BitBtn1->isEnabled());
    form22->BitBtn1->click();
    ASSERT_EQ(printed.size(), QSize(800, 620));
    // The grey footer in the white strip below the map.
    QImage strip(printed.size(), printed.format());
    strip.fill(Qt::white);
    // Compares the print with a white strip inside the 200 × 20 area at (600, 600): more than 20
    // footer pixels must be found there and none elsewhere.
    const FooterPixels footer = PrintFooterPixels(printed, strip, QRect(600, 600, 200, 20));
    EXPECT_GT(footer.covered, 20);
    EXPECT_EQ(footer.stray, 0);
}

// Button 32 computes the horizon from the centre of the view. The transformation map sends source
// 1 and its centre (1045000, 740000); the user map sends source 0 and the country centre.
TEST_F(MapToolsTest, HorizonFromTheCentreOfTheView)
{
    std::vector<std::tuple<int, long double, long double>> horizons;
    terrainEntries.ComputeHorizon = [&](int source, long double x, long double y) { horizons.emplace_back(source, x, y); };
    InstallMapWindows(*form, *form22, *form29);
    ASSERT_TRUE(form22->SpeedButton(32)->isEnabled());
    form22->SpeedButton(32)->click();
    ASSERT_EQ(horizons.size(), 1u);
    EXPECT_EQ(std::get<0>(horizons[0]), 1);
    EXPECT_EQ(std::get<1>(horizons[0]), 1045000.0L);
    EXPECT_EQ(std::get<2>(horizons[0]), 740000.0L);
    form29->ShowUserPointsMap();
    form29->SpeedButton(32)->click();
    ASSERT_EQ(horizons.size(), 2u);
    EXPECT_EQ(std::get<0>(horizons[1]), 0);
    EXPECT_EQ(std::get<1>(horizons[1]), CountryCentreX);
}

// With layer 1 visible and drawn in green as symbol 2, the legend draws a white box from (20, 30);
// the second entry's square must be green at (35, 85), and (19, 60), just left of the box, black.
TEST_F(MapWindowTest, DataLayerLegend)
{
    form29->ShowUserPointsMap();
    dataLayers.LayerLegendShown = true;
    dataLayers.BasicLayerHasPoints = true;
    dataLayers.UserLayerCount = 1;
    dataLayers.UserLayerVisible[1] = true;
    dataLayers.UserLayerFiles[1] = "/data/body.gpx";
    dataLayers.UserLayerSymbols[1] = 2;
    dataLayers.UserLayerColors[1] = RGBColor(0, 128, 0);
    form29->RefreshForeground();
    const QImage& picture = form29->Image1->Picture;
    // White box from x 20, y 30; the second entry's square at (35, 85).
    EXPECT_EQ(picture.pixelColor(30, 40), QColor(255, 255, 255));
    EXPECT_EQ(picture.pixelColor(35, 85), QColor(0, 128, 0));
    EXPECT_EQ(picture.pixelColor(19, 60), QColor(0, 0, 0));
}

} // namespace
} // namespace zx::test
