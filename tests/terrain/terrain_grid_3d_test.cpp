/*
 * Tests Prepare3DView, which fills view3DGrid with an 800 × 600 height grid for the 3-D view and
 * reports whether it is Ok, should be shown and changed. A plain build reads the local SRTM file.
 * Refined builds and local profiles ask the identify service for a sample every SampleStep3D
 * pixels, answered here from a tilted plane, and fill between samples with InterpolateGridPoint3D.
 * The fixture's hooks record progress and can set progress.ProgressCancel at a chosen percent.
 * Later tests cover .3Dv files and how failures, cancels and refusals leave the last grid and
 * request.
 */
#include "terrain/terrain_grid_3d.h"

#include "core/c_format.h"
#include "core/extended_codec.h"
#include "core/number_text.h"
#include "core/work_folders.h"
#include "terrain/progress_state.h"
#include "terrain/show_3d_view.h"
#include "terrain/srtm_grid.h"
#include "terrain/terrain_3dv_file.h"
#include "terrain/view3d_settings.h"
#include "tests/support/fake_platform.h"
#include "tests/terrain/test_grids.h"
#include "tests/terrain/web_services_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <fstream>
#include <iterator>

namespace zx {
namespace {

using test::StandInAnswer;
using test::StandInQuery;

// Every web sample is a query on this path; tests count its requests to check the sample step.
const char* const kIdentifyPath = "/arcgis/rest/services/dmr4g/ImageServer/identify";
constexpr long double kCentreX = 1'043'210.0L, kCentreY = 744'120.0L;

// A tilted plane in S-JTSK: the bilinear fill between samples is exact on it.
long double PlaneHeight(long double x, long double y) { return 250.0L + 0.01L * (x - kCentreX) - 0.02L * (y - kCentreY); }

// Answers a sample query with the plane's height at the queried point. The geometry parameter
// carries −Y then −X, so both are negated back. The value is written with six decimals, which is
// why web-built heights are compared within 1e-5.
StandInAnswer PlaneAnswer(const StandInQuery& query)
{
    // geometry = −Y, −X
    const std::string geometry = query.Param("geometry");
    const auto comma = geometry.find(',');
    long double minusY = 0, minusX = 0;
    TextToReal(geometry.substr(0, comma), minusY);
    TextToReal(geometry.substr(comma + 1), minusX);
    StandInAnswer answer;
    answer.body = "{\"value\" : \"" + FormatInC("%.6Lf", PlaneHeight(-minusX, -minusY)) + "\"}";
    answer.contentType = "application/json";
    return answer;
}

class Grid3DTest : public test::TerrainWebTest<view3DGrid, view3D, progress> {
protected:
    void SetUp() override
    {
        TerrainWebTest::SetUp();
        // The hooks record each BeginProgress caption, the last StepProgress percent and the
        // number of EndProgress calls.
        hooks.BeginProgress = [this](const std::string& caption) { captions.push_back(caption); };
        hooks.StepProgress = [this](int percent) {
            lastPercent = percent;
            // cancelAtPercent −1 never cancels; otherwise the first step at or past it sets
            // ProgressCancel, the flag the build checks, e.g. 30 stops a build soon after 30 %.
            if (cancelAtPercent >= 0 && percent >= cancelAtPercent)
                progress.ProgressCancel = true;
        };
        hooks.EndProgress = [this] { ++progressEnds; };
    }

    // Points the plain build at the plane grid file, whose heights SrtmGridHeight(true, …) then
    // gives as reference.
    void UseLocalGrid()
    {
        environment.SrtmFilePath = test::PlaneGridPath();
        environment.SrtmPresent = true;
    }

    // Opens at the fixed centre with map type 2, source 1 unless given.
    View3DOpening Open(int zoom, View3DRequest& request, int source = 1)
    {
        return Prepare3DView(zoom, source, 2, kCentreX, kCentreY, request, hooks);
    }

    test::FakePlatform platform;
    Grid3DBuildHooks hooks;
    std::vector<std::string> captions;
    int lastPercent = -1, cancelAtPercent = -1, progressEnds = 0;
};

TEST(Grid3DRules, SampleStepsAndVerticalScales)
{
    const struct {
        int zoom;
        bool refine;
        int step;
    } steps[] = {{8, false, 10},  {11, false, 10}, {12, false, 11}, {13, false, 22}, {14, false, 45},
                 {15, false, 90}, {16, false, 100}, {18, false, 100}, {10, true, 10},  {11, true, 10},
                 {12, true, 10},  {13, true, 11},  {14, true, 15},  {15, true, 25},  {16, true, 40},
                 {17, true, 40},  {18, true, 40}};
    for (const auto& c : steps)
        EXPECT_EQ(SampleStep3D(c.zoom, c.refine, false), c.step) << c.zoom << (c.refine ? " refined" : "");
    EXPECT_EQ(SampleStep3D(13, true, true), 50);
    EXPECT_EQ(SampleStep3D(4, false, true), 50);

    const struct {
        int zoom;
        long double scale;
    } scales[] = {{10, 1.0L / 3}, {11, 0.5L}, {12, 1}, {13, 1}, {14, 2}, {18, 6}};
    for (const auto& c : scales)
        EXPECT_DOUBLE_EQ(static_cast<double>(VerticalScale3D(c.zoom, false)), static_cast<double>(c.scale)) << c.zoom;
    EXPECT_EQ(VerticalScale3D(15, true), 8);
    // Resolution of a local profile by area, used below as metres per pixel when mapping grid
    // pixels to S-JTSK.
    EXPECT_EQ(LocalProfileResolution(1), 0.1L);
    EXPECT_EQ(LocalProfileResolution(2), 0.075L);
    EXPECT_EQ(LocalProfileResolution(3), 0.0375L);
}

TEST(Grid3DRules, FillBetweenSamplesIsTheMeanOfBothBilinearOrders)
{
    // Corners go A at (0, 0), B one step along s, C diagonally opposite and D one step along t, as
    // the reference formula weights them.
    const std::array<double, 4> corners = {100, 200, 400, 300};  // A, B, C, D
    const struct {
        long double s, t;
    } cases[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}, {2.5, 7.5}, {9, 1}};
    for (const auto& c : cases) {
        long double value = 0;
        InterpolateGridPoint3D(corners, value, c.s, c.t, 10);
        const long double s = c.s / 10, t = c.t / 10;
        // Worked case (2.5, 7.5): s = 0.25 and t = 0.75 give 18.75 + 12.5 + 75 + 168.75 = 275; at
        // (5, 5) each corner weighs 1/4 and the value is 250.
        const long double bilinear = 100 * (1 - s) * (1 - t) + 200 * s * (1 - t) + 400 * s * t + 300 * (1 - s) * t;
        EXPECT_NEAR(value, bilinear, 1e-12L) << c.s << "," << c.t;
    }
}

TEST_F(Grid3DTest, LocalGridBuildSamplesEveryStepAndFillsBetween)
{
    UseLocalGrid();
    View3DRequest request;
    // Zoom 13 unrefined samples the local grid every 22 pixels at 4 metres per pixel.
    const View3DOpening opening = Open(13, request);
    ASSERT_TRUE(opening.Ok);
    ASSERT_TRUE(opening.Show);
    EXPECT_TRUE(captions.empty());  // no progress window for the local grid
    const View3DGridState& g = view3DGrid;
    EXPECT_EQ(g.Terrain3DVerticalScale, 1);
    // Samples at columns 0, 22, … 792, 799 and rows 0, 22, … 594, 599 hold
    // the grid's own heights, but for those of column 792 and row 594, which
    // the last squares (reaching back 22 from 799 and 599) fill again.
    for (const int x : {0, 22, 770, 799})
        for (const int y : {0, 22, 572, 599}) {
            long double X = 0, Y = 0;
            GridPixelToJtsk(X, Y, x, y, kCentreX, kCentreY, 4);
            EXPECT_NEAR(g.Terrain3DGrid.At(x, y), SrtmGridHeight(true, X, Y), 1e-9) << x << "," << y;
        }
    // Between samples: the fill of the square's corners.
    long double value = 0;
    // Square from (22, 22) to (44, 44); pixel (29, 37) sits 7 along and 15 down in it.
    InterpolateGridPoint3D({g.Terrain3DGrid.At(22, 22), g.Terrain3DGrid.At(44, 22), g.Terrain3DGrid.At(44, 44),
                            g.Terrain3DGrid.At(22, 44)},
                           value, 7, 15, 22);
    EXPECT_NEAR(g.Terrain3DGrid.At(29, 37), value, 1e-9);
    // The last square spans columns 777 to 799, and column 792 sits 15 along it; exact equality
    // with the value narrowed to double checks the refill is stored as computed.
    InterpolateGridPoint3D({g.Terrain3DGrid.At(777, 22), g.Terrain3DGrid.At(799, 22), g.Terrain3DGrid.At(799, 44),
                            g.Terrain3DGrid.At(777, 44)},
                           value, 15, 0, 22);
    EXPECT_EQ(g.Terrain3DGrid.At(792, 22), static_cast<double>(value));
    EXPECT_GT(g.Terrain3DMaxHeight, g.Terrain3DMinHeight);
    // Mid height is the plain mean of the extremes, not an average over the grid.
    EXPECT_EQ(g.Terrain3DMidHeight, (g.Terrain3DMinHeight + g.Terrain3DMaxHeight) / 2);
    EXPECT_EQ(g.View3DLastBuild.Zoom, 13);
    EXPECT_TRUE(g.View3DOpen);
}

TEST_F(Grid3DTest, SameViewTwiceBuildsOnceAndANewGridResetsTheViewParameters)
{
    UseLocalGrid();
    View3DRequest request;
    ASSERT_TRUE(Open(13, request).GridChanged);
    view3D.Size = 150;
    view3D.ShiftX = 40;
    view3D.ZFactor = 1.5;
    view3D.View3DRefitNeeded = false;
    // Same centre, zoom and request: the grid is kept, and so are the view parameters set above.
    const View3DOpening again = Open(13, request);
    EXPECT_TRUE(again.Show);
    EXPECT_FALSE(again.GridChanged);
    EXPECT_EQ(view3D.Size, 150);
    // A new zoom rebuilds, and a changed grid puts Size back to 100 and ShiftX and ZFactor to 0,
    // and asks for a refit.
    const View3DOpening other = Open(12, request);
    EXPECT_TRUE(other.GridChanged);
    EXPECT_EQ(view3D.Size, 100);
    EXPECT_EQ(view3D.ShiftX, 0);
    EXPECT_EQ(view3D.ZFactor, 0);
    EXPECT_TRUE(view3D.View3DRefitNeeded);
}

TEST_F(Grid3DTest, RefinedBelowZoom11IsALocalBuildWithoutQuestion)
{
    UseLocalGrid();
    View3DRequest request;
    // Zoom 10 refined becomes a plain local build: no progress window, no question, no web
    // request, and Refine cleared.
    request.Refine = true;
    ASSERT_TRUE(Open(10, request).Ok);
    EXPECT_TRUE(captions.empty());
    EXPECT_TRUE(platform.messageBox.shown.empty());
    EXPECT_FALSE(request.Refine);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Grid3DTest, WebBuildFollowsTheServiceAndOffersToSave)
{
    server.Serve(kIdentifyPath, PlaneAnswer);
    View3DRequest request;
    request.Refine = true;
    // Answer 0 to the save question means yes; the dialog then returns a name without extension.
    platform.messageBox.answers = {0};  // "Uložit 3D profil do souboru?" Ano
    platform.fileDialog.answers = {folder.file("teren")};
    // Zoom 16 refined samples every 40 pixels: 800 / 40 + 1 = 21 columns by 600 / 40 + 1 = 16
    // rows, hence 336 requests.
    const View3DOpening opening = Open(16, request);
    ASSERT_TRUE(opening.Ok);
    EXPECT_EQ(captions, std::vector<std::string>{"Generuje se zpřesněný 3D pohled"});
    EXPECT_EQ(lastPercent, 100);
    EXPECT_EQ(progressEnds, 1);
    EXPECT_EQ(server.requests().size(), 21u * 16u);  // c = 40
    EXPECT_FALSE(request.Refine);
    const View3DGridState& g = view3DGrid;
    for (const auto& [x, y] : {std::pair{0, 0}, {17, 333}, {799, 599}, {400, 300}, {781, 598}}) {
        long double X = 0, Y = 0;
        // At zoom 16 a pixel is half a metre; pixels between samples, such as (17, 333), match the
        // plane because bilinear fill is exact on it.
        GridPixelToJtsk(X, Y, x, y, kCentreX, kCentreY, 0.5L);
        EXPECT_NEAR(g.Terrain3DGrid.At(x, y), PlaneHeight(X, Y), 1e-5) << x << "," << y;
    }
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].text, "Uložit 3D profil do souboru?");
    ASSERT_EQ(platform.fileDialog.shown.size(), 1u);
    EXPECT_EQ(platform.fileDialog.shown[0].title, "Soubor 3D profilu");
    EXPECT_EQ(platform.fileDialog.shown[0].filter, "soubory 3D profilu (*.3Dv)|*.3Dv");
    EXPECT_TRUE(platform.fileDialog.shown[0].save);
    // The first .3DV dialog starts in the home folder, the next where this file went.
    EXPECT_EQ(platform.fileDialog.shown[0].initialFolder, std::filesystem::path(workFolders.HomeDir));
    EXPECT_EQ(g.Terrain3DFileFolder, folder.path().string());
    const auto saved = folder.file("teren.3Dv");
    ASSERT_TRUE(std::filesystem::exists(saved));
    // The file got the completed name and the fixed .3Dv size.
    EXPECT_EQ(std::filesystem::file_size(saved), kTerrain3DFileBytes);
    EXPECT_FALSE(g.View3DLastBuild.Refine);
}

// The name typed without ".3Dv" would replace the completed file: the
// question names that file; "Ne" keeps it and offers the dialog again, where
// another name is saved.  (One refined build: the only way to the offer.)
TEST_F(Grid3DTest, SavingOverAnExistingProfileAsksAboutTheCompletedName)
{
    server.Serve(kIdentifyPath, PlaneAnswer);
    const auto existing = folder.file("teren.3Dv");
    std::ofstream(existing, std::ios::binary) << "stary obsah";
    // Answers in order: 0 saves the profile, then 1 declines replacing teren.3Dv; the second
    // dialog answer names the file that is written.
    platform.messageBox.answers = {0, 1};  // save the profile; do not replace
    platform.fileDialog.answers = {folder.file("teren"), folder.file("teren2")};
    View3DRequest request;
    request.Refine = true;
    ASSERT_TRUE(Open(16, request).Ok);
    ASSERT_EQ(platform.messageBox.shown.size(), 2u);
    EXPECT_EQ(platform.messageBox.shown[1].text, "Soubor teren.3Dv již existuje.\nChcete jej nahradit?");
    ASSERT_EQ(platform.fileDialog.shown.size(), 2u);
    EXPECT_EQ(platform.fileDialog.shown[1].initialFile, folder.file("teren"));
    // 11 is the length of the old contents, so the existing file stayed as it was; no file was
    // written under the name exactly as typed either.
    EXPECT_EQ(std::filesystem::file_size(existing), 11u);
    EXPECT_EQ(std::filesystem::file_size(folder.file("teren2.3Dv")), kTerrain3DFileBytes);
    EXPECT_FALSE(std::filesystem::exists(folder.file("teren")));
}

TEST_F(Grid3DTest, LocalProfileUsesItsAreaAndIsNotOfferedForSaving)
{
    server.Serve(kIdentifyPath, PlaneAnswer);
    View3DRequest request;
    request.LocalProfile = true;
    request.LocalArea = 2;
    // Area 2 at zoom 15 samples every 50 pixels, 800 / 50 + 1 = 17 by 600 / 50 + 1 = 13 of them,
    // at 0.075 metres per pixel.
    const View3DOpening opening = Open(15, request);
    ASSERT_TRUE(opening.Ok);
    EXPECT_FALSE(opening.MapStylesAllowed);
    EXPECT_EQ(captions, std::vector<std::string>{"Generuje se lokální zpřesněný 3D profil"});
    EXPECT_EQ(server.requests().size(), 17u * 13u);  // c = 50
    EXPECT_TRUE(platform.messageBox.shown.empty());
    EXPECT_EQ(view3DGrid.Terrain3DVerticalScale, 8);
    long double X = 0, Y = 0;
    GridPixelToJtsk(X, Y, 799, 599, kCentreX, kCentreY, 0.075L);
    EXPECT_NEAR(view3DGrid.Terrain3DGrid.At(799, 599), PlaneHeight(X, Y), 1e-5);
}

// Openings one after another at one centre and zoom: a local profile of
// another area is another grid (its metres per pixel differ); the area of an
// ordinary view means nothing and must not rebuild it.
TEST_F(Grid3DTest, AnotherLocalAreaAtTheSameCentreRebuildsTheGrid)
{
    server.Serve(kIdentifyPath, PlaneAnswer);
    UseLocalGrid();
    const struct {
        bool local;
        int area;
        bool changed;
    } steps[] = {{true, 1, true}, {true, 3, true}, {true, 3, false}, {false, 3, true}, {false, 1, false}};
    for (const auto& step : steps) {
        const std::string label = (step.local ? "local " : "ordinary, area ") + std::to_string(step.area);
        const std::size_t requestsBefore = server.requests().size();
        View3DRequest request;
        request.LocalProfile = step.local;
        request.LocalArea = step.area;
        const View3DOpening opening = Open(15, request);
        ASSERT_TRUE(opening.Show) << label;
        EXPECT_EQ(opening.GridChanged, step.changed) << label;
        // Only a local profile that changed asks the service; ordinary views here read the local
        // grid.
        EXPECT_EQ(server.requests().size() - requestsBefore, step.changed && step.local ? 17u * 13u : 0u) << label;
        if (!step.local)
            continue;
        // The grid stands for the area shown: its far corner lies at that area's resolution.
        long double X = 0, Y = 0;
        GridPixelToJtsk(X, Y, 799, 599, kCentreX, kCentreY, LocalProfileResolution(step.area));
        EXPECT_NEAR(view3DGrid.Terrain3DGrid.At(799, 599), PlaneHeight(X, Y), 1e-3) << label;
    }
}

TEST_F(Grid3DTest, ConstantTerrainHasEqualStatistics)
{
    // Every sample gives 321.5, so min, max and mid must all be exactly that.
    server.Serve(kIdentifyPath, std::string("{\"value\" : \"321.5\"}"));
    View3DRequest request;
    request.LocalProfile = true;
    ASSERT_TRUE(Open(15, request).Ok);
    EXPECT_EQ(view3DGrid.Terrain3DMinHeight, 321.5L);
    EXPECT_EQ(view3DGrid.Terrain3DMaxHeight, 321.5L);
    EXPECT_EQ(view3DGrid.Terrain3DMidHeight, 321.5L);
}

TEST_F(Grid3DTest, TenFailedAttemptsGiveNotOkWithTheViewRestored)
{
    UseLocalGrid();
    View3DRequest local;
    ASSERT_TRUE(Open(13, local).Ok);
    const View3DGridState& g = view3DGrid;
    const double kept = g.Terrain3DGrid.At(100, 100);
    const long double keptMin = g.Terrain3DMinHeight, keptScale = g.Terrain3DVerticalScale;
    view3D.Size = 120;

    StandInAnswer dropped;
    // Each query is dropped at once, so the first sample never arrives.
    dropped.delivery = StandInAnswer::Delivery::DropAtOnce;
    server.Serve(kIdentifyPath, dropped);
    View3DRequest request;
    request.Refine = true;
    // Moved 500 from the last centre, so this is a different grid; the checks below show none of
    // it stayed.
    const View3DOpening opening = Prepare3DView(16, 1, 2, kCentreX + 500, kCentreY, request, hooks);
    EXPECT_FALSE(opening.Ok);
    EXPECT_FALSE(opening.Show);
    EXPECT_EQ(server.requests().size(), 10u);  // the first sample, ten times
    EXPECT_TRUE(request.Refine);                // the caller falls back to the local grid
    EXPECT_EQ(progressEnds, 1);
    // Grid, statistics, vertical scale, centre, zoom and view size all still hold the zoom-13
    // build.
    EXPECT_EQ(g.Terrain3DGrid.At(100, 100), kept);
    EXPECT_EQ(g.Terrain3DMinHeight, keptMin);
    EXPECT_EQ(g.Terrain3DVerticalScale, keptScale);
    EXPECT_EQ(g.View3DCentreX, kCentreX);
    EXPECT_EQ(g.View3DZoom, 13);
    EXPECT_EQ(view3D.Size, 120);
}

TEST_F(Grid3DTest, StornoEndsTheBuildAsNoFailure)
{
    UseLocalGrid();
    View3DRequest local;
    ASSERT_TRUE(Open(13, local).Ok);
    const double kept = view3DGrid.Terrain3DGrid.At(5, 5);
    server.Serve(kIdentifyPath, PlaneAnswer);
    cancelAtPercent = 30;
    View3DRequest request;
    request.Refine = true;
    const View3DOpening opening = Prepare3DView(16, 1, 2, kCentreX + 500, kCentreY, request, hooks);
    // Ok without Show: a cancel counts as no failure, and ProgressCancel is cleared again for the
    // next build.
    EXPECT_TRUE(opening.Ok);
    EXPECT_FALSE(opening.Show);
    EXPECT_FALSE(progress.ProgressCancel);
    // The build stops soon after the cancel, before progress reaches 40 %.
    EXPECT_LT(lastPercent, 40);
    EXPECT_EQ(view3DGrid.Terrain3DGrid.At(5, 5), kept);
    EXPECT_EQ(view3DGrid.View3DZoom, 13);
    EXPECT_TRUE(platform.messageBox.shown.empty());
}

// The view may be drawn while a web build waits for its samples: it then
// finds the statistics of the grid it draws, the last one.
TEST_F(Grid3DTest, StatisticsOfTheLastGridStandWhileAWebBuildRuns)
{
    UseLocalGrid();
    View3DRequest local;
    ASSERT_TRUE(Open(13, local).Ok);
    const View3DGridState& g = view3DGrid;
    const long double last[4] = {g.Terrain3DMinHeight, g.Terrain3DMaxHeight, g.Terrain3DMidHeight,
                                 g.Terrain3DVerticalScale};
    server.Serve(kIdentifyPath, PlaneAnswer);
    int steps = 0;
    // Replaces the recording hook: every step checks that the statistics still belong to the
    // zoom-13 grid, then cancels from 12 % on.
    hooks.StepProgress = [&](int percent) {
        ++steps;
        EXPECT_EQ(g.Terrain3DMinHeight, last[0]);
        EXPECT_EQ(g.Terrain3DMaxHeight, last[1]);
        EXPECT_EQ(g.Terrain3DMidHeight, last[2]);
        EXPECT_EQ(g.Terrain3DVerticalScale, last[3]);
        // A few sample columns tell; the rest would only take time.
        if (percent >= 12)
            progress.ProgressCancel = true;
    };
    View3DRequest request;
    request.Refine = true;
    ASSERT_TRUE(Prepare3DView(16, 1, 2, kCentreX + 500, kCentreY, request, hooks).Ok);
    // More than 80 steps and more than 32 requests, two sample columns of 16, show the build
    // really ran while the checks held.
    EXPECT_GT(steps, 80);
    EXPECT_GT(server.requests().size(), 16u * 2);
}

// A refined build whose samples cannot be asked for (another abortable GET
// in progress) ends as a cancel does: nothing sent, no failure for the
// caller to warn of and fall back from, the last build standing.
TEST_F(Grid3DTest, SamplesThatCannotBeAskedForEndTheBuildAsNoFailure)
{
    UseLocalGrid();
    View3DRequest local;
    ASSERT_TRUE(Open(13, local).Ok);
    const double kept = view3DGrid.Terrain3DGrid.At(5, 5);
    const long double keptMin = view3DGrid.Terrain3DMinHeight;
    server.Serve(kIdentifyPath, PlaneAnswer);
    // Another abortable GET counts as running, so the build cannot send its queries.
    webAccess.AbortableGetBusy = true;
    View3DRequest request;
    request.Refine = true;
    const View3DOpening opening = Prepare3DView(16, 1, 2, kCentreX + 500, kCentreY, request, hooks);
    EXPECT_TRUE(opening.Ok);
    EXPECT_FALSE(opening.Show);
    EXPECT_FALSE(request.Refine);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(progressEnds, 1);
    EXPECT_EQ(view3DGrid.Terrain3DGrid.At(5, 5), kept);
    EXPECT_EQ(view3DGrid.Terrain3DMinHeight, keptMin);
    EXPECT_EQ(view3DGrid.View3DZoom, 13);
    EXPECT_TRUE(platform.messageBox.shown.empty());
}

// "Storno" puts the request back to the last build's; a real failure keeps
// it for the caller's fallback (above).  The request is then used again as
// the map window uses its flags: a local profile must not turn refined.
TEST_F(Grid3DTest, StornoPutsTheRequestBackToTheLastBuild)
{
    server.Serve(kIdentifyPath, PlaneAnswer);
    cancelAtPercent = 0;  // after the first column
    View3DRequest request;
    for (const bool lastLocalProfile : {true, false}) {
        SCOPED_TRACE(lastLocalProfile ? "after a local profile" : "after a view");
        // Sets the last build at zoom 15 and unrefined, as a local profile with area 1 or as a
        // view with area 0, per the loop.
        view3DGrid.View3DLastBuild = {kCentreX, kCentreY, 15, false, lastLocalProfile, lastLocalProfile ? 1 : 0};
        request.Refine = true;
        request.LocalProfile = false;
        const View3DOpening cancelled = Open(16, request);
        EXPECT_TRUE(cancelled.Ok);
        EXPECT_FALSE(cancelled.Show);
        EXPECT_EQ(lastPercent, 0);
        EXPECT_FALSE(request.Refine);
        // The cancel restores the request from the last build: Refine off, and LocalProfile back
        // to what that build had.
        EXPECT_EQ(request.LocalProfile, lastLocalProfile);
    }
    cancelAtPercent = -1;
    request.LocalProfile = true;
    // Without a cancel the reused request builds a local profile, which gets no save question.
    ASSERT_TRUE(Open(16, request).Ok);
    EXPECT_TRUE(platform.messageBox.shown.empty()) << "no save question for a local profile";
    EXPECT_FALSE(view3DGrid.View3DLastBuild.Refine);
    EXPECT_TRUE(view3DGrid.View3DLastBuild.LocalProfile);
}

TEST_F(Grid3DTest, LocalBuildWithoutTheGridFileSaysSo)
{
    environment.SrtmFilePath = folder.file("missing.bin").string();
    View3DRequest request;
    // A missing local grid file stops a plain build with one message and neither Ok nor Show.
    const View3DOpening opening = Open(13, request);
    EXPECT_FALSE(opening.Ok);
    EXPECT_FALSE(opening.Show);
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].text, "Soubor výškových dat srtm_cz.bin nelze otevřít.");
}

TEST_F(Grid3DTest, WebBuildDoesNotNeedTheGridFile)
{
    // With no grid path at all, a local profile still builds from the service.
    environment.SrtmFilePath.clear();
    server.Serve(kIdentifyPath, PlaneAnswer);
    View3DRequest request;
    request.LocalProfile = true;
    EXPECT_TRUE(Open(15, request).Show);
}

Terrain3DFileContents SampleContents(int zoom)
{
    Terrain3DFileContents c{1'043'210.25L, 744'120.125L, zoom, 5, 450.5L, 300.25L, 600.75L, 2.0L, {}};
    c.Heights.resize(kGrid3DCells);
    // Heights repeat every 997 cells in steps of 0.3, so cell 1 holds 300.55 and a shifted layout
    // would read other values.
    for (int i = 0; i < kGrid3DCells; ++i)
        c.Heights[static_cast<std::size_t>(i)] = 300.25 + (i % 997) * 0.3;
    return c;
}

TEST(Terrain3DFile, RoundTripsByteForByte)
{
    const std::vector<std::uint8_t> bytes = EncodeTerrain3DFile(SampleContents(16));
    // 68 header bytes plus 800 × 600 heights of 8 bytes each: 68 + 3 840 000.
    ASSERT_EQ(bytes.size(), 3'840'068u);
    Terrain3DFileContents read;
    std::string message;
    ASSERT_TRUE(DecodeTerrain3DFile(bytes, read, message)) << message;
    EXPECT_EQ(read.CentreX, 1'043'210.25L);
    EXPECT_EQ(read.Zoom, 16);
    EXPECT_EQ(read.MapType, 5);
    EXPECT_EQ(read.VerticalScale, 2.0L);
    EXPECT_EQ(EncodeTerrain3DFile(read), bytes);
    // The layout: zoom at 20, map type at 24, heights from 68 column by column.
    EXPECT_EQ(bytes[20], 16);
    EXPECT_EQ(bytes[24], 5);
    double first = 0;
    // Index 1 is pixel (0, 1) in column order and so holds 300.25 + 0.3.
    std::memcpy(&first, bytes.data() + 68 + 8, 8);
    EXPECT_EQ(first, 300.25 + 0.3);
}

TEST(Terrain3DFile, DamagedFilesAreRefusedWithAReason)
{
    const std::vector<std::uint8_t> good = EncodeTerrain3DFile(SampleContents(12));
    // Four damaged copies: one byte short, zoom byte 19, height 1000 overwritten with all-0xFF
    // bytes that read as NaN, and an infinite vertical scale in the 10-byte extended field at
    // offset 58.
    std::vector<std::uint8_t> shortFile(good.begin(), good.end() - 1);
    std::vector<std::uint8_t> badZoom = good;
    badZoom[20] = 19;
    std::vector<std::uint8_t> nanHeight = good;
    for (int i = 0; i < 8; ++i)
        nanHeight[68 + 8 * 1000 + static_cast<std::size_t>(i)] = 0xFF;
    std::vector<std::uint8_t> infiniteScale = good;
    const Extended10 inf = EncodeExtended(std::numeric_limits<long double>::infinity());
    std::copy(inf.begin(), inf.end(), infiniteScale.begin() + 58);
    const struct {
        const std::vector<std::uint8_t>* bytes;
        std::string message;
    } cases[] = {
        {&shortFile, "Soubor není soubor 3D profilu: nemá délku 3 840 068 bajtů."},
        {&badZoom, "Soubor 3D profilu je poškozen: neplatné rozlišení (ZOOM 19)."},
        {&nanHeight, "Soubor 3D profilu je poškozen: obsahuje neplatná čísla."},
        {&infiniteScale, "Soubor 3D profilu je poškozen: obsahuje neplatná čísla."},
    };
    for (const auto& c : cases) {
        Terrain3DFileContents read;
        // Zoom 77 marks the target, so the checks below show a refused file wrote nothing into it.
        read.Zoom = 77;
        std::string message;
        EXPECT_FALSE(DecodeTerrain3DFile(*c.bytes, read, message));
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(read.Zoom, 77);  // untouched
    }
}

TEST(Terrain3DFile, ChosenNamesGetTheExtension)
{
    const struct {
        const char* chosen;
        // An extension of .3dv is kept in either case shown; any other extension gets .3Dv added
        // after it.
        const char* written;
    } cases[] = {{"/d/teren", "/d/teren.3Dv"}, {"/d/teren.3dv", "/d/teren.3dv"}, {"/d/teren.3DV", "/d/teren.3DV"},
                 {"/d/teren.dat", "/d/teren.dat.3Dv"}};
    for (const auto& c : cases)
        EXPECT_EQ(CompletedTerrain3DName(c.chosen).string(), c.written);
}

class Terrain3DFileLoadTest : public Grid3DTest {
protected:
    // Writes the bytes as a file in the test folder and returns its path.
    std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        const auto path = folder.file(name);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }
};

TEST_F(Terrain3DFileLoadTest, LoadedFileReplacesTheViewAndMovesTheCaller)
{
    std::vector<std::pair<int, long double>> moves;
    // The caller supports zooms up to 16 and records each move it is asked to make.
    hooks.CallerSupportsZoom = [](int zoom) { return zoom <= 16; };
    hooks.MoveCaller = [&](int zoom, long double x, long double) { moves.push_back({zoom, x}); };
    View3DRequest request;
    request.OpenFile = true;
    request.Refine = true;
    request.FileName = Write("a.3Dv", EncodeTerrain3DFile(SampleContents(16))).string();
    // Caller at zoom 12, map type 7, centre (1, 2). The file's centre and zoom replace these, the
    // map type stays the caller's, and the caller is moved to zoom 16 once.
    const View3DOpening opening = Prepare3DView(12, 1, 7, 1.0L, 2.0L, request, hooks);
    ASSERT_TRUE(opening.Show);
    EXPECT_TRUE(opening.GridChanged);
    // Opening a file clears both OpenFile and Refine in the request.
    EXPECT_FALSE(request.OpenFile);
    EXPECT_FALSE(request.Refine);
    const View3DGridState& g = view3DGrid;
    EXPECT_EQ(g.View3DCentreX, 1'043'210.25L);
    EXPECT_EQ(g.View3DZoom, 16);
    EXPECT_EQ(g.View3DMapType, 7);  // the caller's map type
    EXPECT_EQ(g.Terrain3DGrid.At(0, 1), 300.25 + 0.3);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].first, 16);
}

TEST_F(Terrain3DFileLoadTest, RefusedFileLeavesTheViewUntouched)
{
    UseLocalGrid();
    View3DRequest local;
    ASSERT_TRUE(Open(13, local).Ok);
    const double kept = view3DGrid.Terrain3DGrid.At(3, 4);
    int repaints = 0;
    // Each refusal repaints the caller once, four in all; a move would fail the test.
    hooks.RepaintCaller = [&] { ++repaints; };
    hooks.CallerSupportsZoom = [](int zoom) { return zoom <= 16; };
    hooks.MoveCaller = [](int, long double, long double) { ADD_FAILURE() << "moved"; };
    std::vector<std::uint8_t> badZoom = EncodeTerrain3DFile(SampleContents(12));
    badZoom[20] = 3;
    const struct {
        std::filesystem::path file;
        std::string message;
    } cases[] = {
        {Write("z18.3Dv", EncodeTerrain3DFile(SampleContents(18))),
         "Aktuálně nastavený typ mapy nepodporuje uložené rozlišení.\r\nNastavte typ mapy podporující ZOOM 18."},
        {Write("z3.3Dv", badZoom), "Soubor 3D profilu je poškozen: neplatné rozlišení (ZOOM 3)."},
        {Write("short.3Dv", std::vector<std::uint8_t>(100)), "Soubor není soubor 3D profilu: nemá délku 3 840 068 bajtů."},
        {folder.file("none.3Dv"), "Soubor 3D profilu nelze otevřít."},
    };
    for (const auto& c : cases) {
        platform.messageBox.shown.clear();
        View3DRequest request;
        request.OpenFile = true;
        request.FileName = c.file.string();
        const View3DOpening opening = Prepare3DView(13, 1, 2, kCentreX, kCentreY, request, hooks);
        EXPECT_FALSE(opening.Ok);
        EXPECT_FALSE(opening.Show);
        EXPECT_FALSE(request.OpenFile);
        ASSERT_EQ(platform.messageBox.shown.size(), 1u);
        EXPECT_EQ(platform.messageBox.shown[0].text, c.message);
        // After each refusal the zoom-13 build still stands.
        EXPECT_EQ(view3DGrid.View3DZoom, 13);
        EXPECT_EQ(view3DGrid.View3DCentreX, kCentreX);
        EXPECT_EQ(view3DGrid.Terrain3DGrid.At(3, 4), kept);
    }
    EXPECT_EQ(repaints, 4);
}

} // namespace
} // namespace zx
