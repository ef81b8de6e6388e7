/*
 * Checks how TPantoGraph maps points onto an 800 × 600 RasterImage. A world window and a unit
 * viewport set the mapping, and an optional view transform and projection handle 3-D points. Each
 * PlotPoint leaves its screen position in plotState, which the tests read back. PlotShift and
 * PlotOffset in that state move the result. Clipping decides whether an off-viewport point is
 * recorded at all. Bad window or viewport values raise EGraphicsError after showing a message box.
 */
#include "terrain/pantograph.h"

#include "core/raster_image.h"
#include "tests/support/fake_platform.h"
#include "tests/support/state_reset.h"

#include <gtest/gtest.h>

#include <numbers>

namespace zx {
namespace {

class PantographTest : public test::StateResetTest<plotState> {
protected:
    RasterImage canvas{800, 600};
    test::FakePlatform platform;
};

TEST_F(PantographTest, ClippingRecordsTheViewportEdgeButNotBeyond)
{
    TPantoGraph pg(canvas);
    // The window spans exactly the canvas pixels, so world x maps one-to-one onto screen x and
    // world y flips: y 10 lands on row 599 − 10 = 589.
    pg.SetWorldWindow(0, 799, 0, 599);
    ASSERT_EQ(pg.ViewportXMax(), 799);
    pg.PlotPoint(MakeVector2D(799, 10));
    EXPECT_EQ(plotState.PlotScreenX, 799);
    pg.PlotPoint(MakeVector2D(800, 20));
    EXPECT_EQ(plotState.PlotScreenX, 799);  // not recorded: the last point stays
    // Y still holds 589 from the first point, so the clipped point was dropped whole, not just its
    // X.
    EXPECT_EQ(plotState.PlotScreenY, 599 - 10);
    pg.SetClipping(false);
    pg.PlotPoint(MakeVector2D(800, 20));
    EXPECT_EQ(plotState.PlotScreenX, 800);
}

TEST_F(PantographTest, WorldCornersLandOnThePictureCornersWithShiftAndOffset)
{
    TPantoGraph pg(canvas);
    pg.SetViewport(0, 1, 0, 1);
    pg.SetWorldWindow(0, 799, 0, 599);
    const struct {
        int shiftX, shiftY, offsetX, offsetY;
    } cases[] = {{0, 0, 0, 0}, {10, 20, 3, -4}};
    for (const auto& c : cases) {
        plotState.PlotShiftX = c.shiftX;
        plotState.PlotShiftY = c.shiftY;
        plotState.PlotOffsetX = c.offsetX;
        plotState.PlotOffsetY = c.offsetY;
        pg.PlotPoint(MakeVector2D(0, 0));
        EXPECT_EQ(plotState.PlotScreenX, 0 + c.shiftX + c.offsetX);
        EXPECT_EQ(plotState.PlotScreenY, 599 - c.shiftY + c.offsetY);
        pg.PlotPoint(MakeVector2D(799, 599));
        EXPECT_EQ(plotState.PlotScreenX, 799 + c.shiftX + c.offsetX);
        EXPECT_EQ(plotState.PlotScreenY, 0 - c.shiftY + c.offsetY);
    }
}

TEST_F(PantographTest, ThreeDViewSetupPutsTheSceneOriginAtTheCentre)
{
    TPantoGraph pg(canvas);
    pg.SetViewport(0, 1, 0, 1);
    pg.SetWorldWindow(0, 799, 0, 599);
    // Only the scene origin matters here: it must project to the window centre, (0 + 799) / 2 =
    // 399.5 and 599 / 2 = 299.5.
    pg.SetTransform(ViewTransformMatrix(ckSpherical, AngleToRadians(45), AngleToRadians(45), 3240, 10, 10, 30));
    pg.SetClipping(false);
    plotState.PlotShiftX = 7;
    plotState.PlotShiftY = -5;
    plotState.PlotOffsetX = 2;
    plotState.PlotOffsetY = 3;
    const THomogeneousVector projected = pg.ProjectPoint(pg.TransformPoint(MakeVector3D(0, 0, 0)));
    EXPECT_NEAR(projected[1], 399.5, 1e-6);
    EXPECT_NEAR(projected[2], 299.5, 1e-6);
    // Plotting puts 399.5 on column 400 but 299.5 on row 299 before shift and offset; shift Y −5
    // then adds 5 to the row.
    pg.PlotPoint(MakeVector3D(0, 0, 0));
    EXPECT_EQ(plotState.PlotScreenX, 400 + 7 + 2);
    EXPECT_EQ(plotState.PlotScreenY, 299 + 5 + 3);
}

TEST_F(PantographTest, ZeroDepthLandsAtTheWindowCentre)
{
    TPantoGraph pg(canvas);
    pg.SetWorldWindow(0, 799, 0, 599);
    // A depth of 1e-7 still lands exactly on the centre, whatever x and y are.
    const THomogeneousVector p = pg.ProjectPoint(MakeVector3D(100, -50, 1e-7));
    EXPECT_EQ(p[1], 399.5);
    EXPECT_EQ(p[2], 299.5);
    EXPECT_EQ(pg.ProjectPoint(MakeVector2D(1, 1)).size, 1);  // only 3-D points project
}

TEST_F(PantographTest, BadWindowOrViewportIsShownAndRaisedAndKeepsTheOldOne)
{
    TPantoGraph pg(canvas);
    pg.SetWorldWindow(0, 799, 0, 599);
    // Equal xMin and xMax give a zero-width window; the message lists all four values to two
    // decimals, separated by carriage returns.
    EXPECT_THROW(pg.SetWorldWindow(5, 5, 0, 1), EGraphicsError);
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].text,
              "Window parameter error(s):\rxMin =5.00  xMax =5.00  \ryMin =0.00  yMax =1.00");
    EXPECT_THROW(pg.SetViewport(0, 1.2, 0, 1), EGraphicsError);
    ASSERT_EQ(platform.messageBox.shown.size(), 2u);
    EXPECT_EQ(platform.messageBox.shown[1].text.rfind("View parameter error(s):\r", 0), 0u);
    try {
        pg.SetViewport(-0.1, 1, 0, 1);
    } catch (const EGraphicsError& e) {
        EXPECT_STREQ(e.what(), "Window/Viewport Error");
    }
    pg.PlotPoint(MakeVector2D(799, 599));  // the old window and viewport still map
    EXPECT_EQ(plotState.PlotScreenX, 799);
    EXPECT_EQ(plotState.PlotScreenY, 0);
}

TEST_F(PantographTest, RelativeModeAccumulatesThePoints)
{
    TPantoGraph pg(canvas);
    pg.SetWorldWindow(0, 799, 0, 599);
    pg.SetProjection(projXY);
    pg.SetRelative(true);
    for (int expected = 1; expected <= 3; ++expected) {
        // In relative mode each call adds (1, 0, 0) to the current point, so x runs 1, 2, 3 and,
        // with projXY, so does the screen column.
        pg.PlotPoint(MakeVector3D(1, 0, 0));
        EXPECT_EQ(pg.CurrentPoint()[1], expected);
        EXPECT_EQ(plotState.PlotScreenX, expected);
    }
}

TEST_F(PantographTest, MissingPointsPassAsMissing)
{
    TPantoGraph pg(canvas);
    // A default-constructed vector counts as missing; transform and projection both hand it back
    // with size 1 instead of treating it as a point.
    THomogeneousVector missing;
    EXPECT_EQ(pg.ApplyTransform(missing).size, 1);
    EXPECT_EQ(pg.ProjectPoint(missing).size, 1);
}

} // namespace
} // namespace zx
