/*
 * Checks the 3D terrain view: vertex heights and eye distance, filling one projected cell, the two
 * clean-up passes over the relief buffer, the draped map against an independent depth-buffer
 * rasteriser, fitting the drawing to the picture, the flat 2D relief, the height scale, the wire
 * model and the section faces. Fixture tests fill the global grid through FillGrid, set style and
 * angles on view3D, call Render3DView and then read relief3D, wireModel3D or view3DPictures. The
 * fixture base is parameterised on view3DGrid, view3D and plotState, the globals these tests
 * change.
 */
#include "terrain/view3d_render.h"

#include "terrain/pantograph.h"
#include "terrain/raster_canvas.h"
#include "terrain/relief_3d.h"
#include "terrain/terrain_grid_3d.h"
#include "terrain/view3d_settings.h"
#include "terrain/wire_model_3d.h"
#include "tests/support/state_reset.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace zx {
namespace {

// A cone of 500 m over a 300 m plain, 1:1 slope, its peak at the picture's centre.
double ConeHeight(int x, int y) { return std::max(300.0, 800.0 - std::hypot(x - 400.0, y - 300.0)); }

// Fills every grid node from height(x, y) and derives the extremes the renderer scales by; min and
// max start at 1e9 and −1e9 so the first sample replaces both. For ConeHeight this gives min 300,
// max 800 and mid 550. The vertical scale is recomputed from zoom, so a test passing another zoom
// keeps both consistent.
void FillGrid(const std::function<double(int, int)>& height, int zoom = 13)
{
    View3DGridState& g = view3DGrid;
    g.Terrain3DMinHeight = 1e9;
    g.Terrain3DMaxHeight = -1e9;
    for (int x = 0; x < kGrid3DColumns; ++x)
        for (int y = 0; y < kGrid3DRows; ++y) {
            const double h = height(x, y);
            g.Terrain3DGrid.At(x, y) = h;
            g.Terrain3DMinHeight = std::min<long double>(g.Terrain3DMinHeight, h);
            g.Terrain3DMaxHeight = std::max<long double>(g.Terrain3DMaxHeight, h);
        }
    g.Terrain3DMidHeight = (g.Terrain3DMinHeight + g.Terrain3DMaxHeight) / 2;
    g.View3DZoom = zoom;
    g.Terrain3DVerticalScale = VerticalScale3D(zoom, false);
}

// A map picture whose colour names its grid point exactly (red, green: the
// low bytes of x, y; blue: their high bits).
RasterImage GridCodedPicture()
{
    // Blue packs x >> 8 into its low four bits and y >> 8 into its high four; x = 300, y = 500
    // gives red 44, green 244, blue 1 | 1 << 4 = 17.
    RasterImage picture(800, 600);
    for (int x = 0; x < 800; ++x)
        for (int y = 0; y < 600; ++y)
            SetPixelColour(picture, x, y, RGBColor(x & 0xFF, y & 0xFF, (x >> 8) | ((y >> 8) << 4)));
    return picture;
}

// Reads red from the low byte, green from the next and blue from bits 16 to 23: red 44, green 244,
// blue 17 give x = 44 + 256 = 300 and y = 244 + 256 = 500.
void DecodeGridColour(int colour, int& x, int& y)
{
    x = (colour & 0xFF) | (((colour >> 16) & 0x0F) << 8);
    y = ((colour >> 8) & 0xFF) | (((colour >> 20) & 0x0F) << 8);
}

// A map picture whose colour runs smoothly with the grid point (red with x,
// green with y), so that the clean-up pass's mean colours stay meaningful.
RasterImage GridShadedPicture()
{
    // Red is x scaled from 0..799 onto 0..255 and rounded, green likewise y from 0..599, so the
    // corner (799, 599) gets (255, 255, 0).
    RasterImage picture(800, 600);
    for (int x = 0; x < 800; ++x)
        for (int y = 0; y < 600; ++y)
            SetPixelColour(picture, x, y, RGBColor(static_cast<int>(std::lround(x * 255.0 / 799)),
                                                    static_cast<int>(std::lround(y * 255.0 / 599)), 0));
    return picture;
}

class Render3DTest : public test::StateResetTest<view3DGrid, view3D, plotState> {
protected:
    // ReliefColours with WireOnly selects the wire model style, ReliefColours alone the 3D relief
    // and neither the draped map, as the height-scale test's cases name them.
    static void SetStyle(bool reliefColours, bool wireOnly = false)
    {
        view3D.ReliefColours = reliefColours;
        view3D.WireOnly = wireOnly;
    }
    void SetRotation(int rotation, int tilt)
    {
        view3D.Rotation = rotation;
        view3D.Tilt = tilt;
        // TwoFacesVisible is derived from the angles, so it is refreshed here before any render
        // reads it; the fit and section tests rely on it matching the new rotation and tilt.
        view3D.TwoFacesVisible = TwoFacesShow(View3DRotation(view3D), tilt, view3D.SectionMaxTilt);
    }
};

TEST_F(Render3DTest, VertexHeightsFollowCoefficientFactorAndScale)
{
    FillGrid([](int x, int) { return 300.0 + x * 0.25; });  // 300 … 499.75
    view3DGrid.Terrain3DMaxHeight = 500;
    view3DGrid.Terrain3DMidHeight = 400;
    // With min 300 and max 500, height 300 lifts the vertex by 0 and height 500 by 200 under the
    // default factors.
    EXPECT_EQ(GridVertex3D(0, 0, 300, view3DGrid, view3D)[3], 0);
    EXPECT_EQ(GridVertex3D(0, 0, 500, view3DGrid, view3D)[3], 200);
    // Components 1 and 2 are x − 400 and 299 − y, as the oracle in the drape test builds them: x =
    // 10 gives −390, y = 20 gives 279.
    EXPECT_EQ(GridVertex3D(10, 20, 500, view3DGrid, view3D)[1], -390);
    EXPECT_EQ(GridVertex3D(10, 20, 500, view3DGrid, view3D)[2], 279);
    const struct {
        int size;
        int distance;
    } distances[] = {{100, 3240}, {50, 4140}, {200, 1440}};
    // The three pairs lie on one line, 5040 − 18 × size: 5040 − 1800 = 3240, 5040 − 900 = 4140,
    // 5040 − 3600 = 1440.
    for (const auto& d : distances)
        EXPECT_EQ(EyeDistance3D(d.size, 0), d.distance);

    View3DGridState& g = view3DGrid;
    g.Terrain3DMinHeight = 0;
    g.Terrain3DMaxHeight = 100;
    g.Terrain3DMidHeight = 50;
    g.Terrain3DVerticalScale = 2;
    view3D.ZFactor = 1;
    view3D.ZCoefficient = 150;
    const struct {
        double h, z;
    } cases[] = {{100, (100 + 100) * 1.5 * 2}, {50, 50 * 1.5 * 2}, {25, (25 - 12.5) * 1.5 * 2}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(GridVertex3D(0, 0, c.h, g, view3D)[3], c.z) << c.h;
    g.Terrain3DMaxHeight = 0;  // a constant grid: no relief term
    EXPECT_DOUBLE_EQ(GridVertex3D(0, 0, 0, g, view3D)[3], 0);
}

// Cell fills on hand-placed corners.
class CellFillTest : public Render3DTest {
protected:
    // Writes grid point (x, y)'s projected pixel and depth directly, so each test chooses the
    // cell's corner positions.
    void Place(int x, int y, int sx, int sy, double depth)
    {
        relief3D.Projected(x, y) = {sx, sy, depth};
    }
    void ClearBuffer()
    {
        // Resets every pixel so HasData starts false and no earlier test leaves data behind.
        for (ReliefPixel& p : relief3D.ReliefBuffer)
            p = ReliefPixel{};
    }
    // The grid-coded map lets a filled pixel's colour be decoded back to the grid point it was
    // taken from.
    RasterImage map = GridCodedPicture();
};

TEST_F(CellFillTest, OneRowSpanningThreeColumnsFillsItsMiddleFromTheSmallerColumn)
{
    ClearBuffer();
    // Corners 1 (9, 9), 2 (10, 9), 3 (10, 10), 4 (9, 10) all on row 50, columns 100..102.
    Place(9, 9, 100, 50, 10);
    Place(10, 9, 102, 50, 20);
    Place(10, 10, 102, 50, 30);
    Place(9, 10, 100, 50, 40);
    // The cell is named by its larger corner, (10, 10), and reads the four corners placed above.
    FillReliefCell(relief3D, &map, 10, 10);
    const ReliefPixel& middle = relief3D.Pixel(101, 50);
    ASSERT_TRUE(middle.HasData);
    EXPECT_EQ(middle.GridX, 9);  // corner 1, the first at the minimum column
    EXPECT_EQ(middle.GridY, 9);
    EXPECT_EQ(middle.Depth, 10);
    EXPECT_FALSE(relief3D.Pixel(100, 50).HasData);  // the corners themselves are the projection's
}

TEST_F(CellFillTest, PixelAtAProjectedCornerTakesThatCorner)
{
    ClearBuffer();
    // A skewed quadrilateral with bounding box 200..240 by 200..240; all depths are equal, so only
    // position decides the corner.
    Place(19, 19, 200, 200, 100);
    Place(20, 19, 240, 202, 100);
    Place(20, 20, 238, 240, 100);
    Place(19, 20, 201, 236, 100);
    // Only Height is set and the pixel keeps HasData false, so the expected 510 below can come
    // only from this stored height.
    relief3D.Pixel(200, 200).Height = 510;  // a projected corner with its height
    FillReliefCell(relief3D, &map, 20, 20);
    // (230, 232) lies inside, nearest to corner 3 at (238, 240).
    const ReliefPixel& inside = relief3D.Pixel(230, 232);
    ASSERT_TRUE(inside.HasData);
    EXPECT_EQ(inside.GridX, 20);
    EXPECT_EQ(inside.GridY, 20);
    int gx = 0, gy = 0;
    DecodeGridColour(inside.Colour, gx, gy);
    EXPECT_EQ(gx, 20);
    EXPECT_EQ(gy, 20);
    EXPECT_EQ(inside.Height, 510);  // the box corner's height
    EXPECT_FALSE(relief3D.Pixel(205, 238).HasData);  // outside the quadrilateral, inside the box
    // A pixel exactly on a projected corner inside a larger cell.
    ClearBuffer();
    Place(19, 19, 300, 300, 50);
    Place(20, 19, 340, 300, 50);
    Place(20, 20, 340, 340, 50);
    Place(19, 20, 300, 340, 50);
    FillReliefCell(relief3D, &map, 20, 20);
    // (339, 339) is nearest corner 3 at (340, 340), grid (20, 20); (301, 301) is nearest corner 1
    // at (300, 300), grid (19, 19).
    EXPECT_EQ(relief3D.Pixel(339, 339).GridX, 20);
    EXPECT_EQ(relief3D.Pixel(301, 301).GridX, 19);
}

TEST_F(CellFillTest, PassADropsAStrayPixelAndRefillsItFromItsNeighbours)
{
    ClearBuffer();
    // A 3 × 3 block of equal depth and height whose red runs 90, 100, 110 across columns 49, 50,
    // 51.
    for (int x = 49; x <= 51; ++x)
        for (int y = 49; y <= 51; ++y) {
            ReliefPixel& p = relief3D.Pixel(x, y);
            p.HasData = true;
            p.Depth = 1000;
            p.Height = 400;
            p.Colour = static_cast<int>(RGBColor(10 * x - 400, 20, 30));
        }
    relief3D.Pixel(50, 50).Depth = 1020;  // 2 % off its neighbours
    relief3D.Pixel(50, 50).Colour = static_cast<int>(RGBColor(250, 250, 250));
    ReliefPassA(relief3D);
    const ReliefPixel& p = relief3D.Pixel(50, 50);
    EXPECT_TRUE(p.HasData);
    // The centre takes its neighbours' depth 1000, and its red comes from the eight around it: (3
    // × 90 + 2 × 100 + 3 × 110) / 8 = 100.
    EXPECT_EQ(p.Depth, 1000);
    EXPECT_EQ(p.Colour, static_cast<int>(RGBColor(100, 20, 30)));  // the mean of 90, 100, 110 columns
    EXPECT_EQ(p.Height, 400);
}

TEST_F(CellFillTest, PassBFlattensSpikesOnlyOnCalmGround)
{
    // Two spreads around the 400 m mean: 10 m falls below the test's 25 m split and counts as calm
    // ground, 60 m lies above it.
    for (const double spread : {10.0, 60.0}) {
        ClearBuffer();
        for (int x = 9; x <= 11; ++x)
            for (int y = 9; y <= 11; ++y) {
                ReliefPixel& p = relief3D.Pixel(x, y);
                p.HasData = true;
                p.Depth = 500;
                // The four edge neighbours, with odd x + y, get 400 + spread, the four corners 400
                // − spread.
                p.Height = 400 + ((x + y) % 2 ? spread : -spread);
            }
        relief3D.Pixel(10, 10).Height = 450;
        ReliefPassB(relief3D);
        // The expected flat value is the eight neighbours' mean, (4 × (400 + spread) + 4 × (400 −
        // spread)) / 8 = 400 for either spread.
        const double a = 400 + (4 * spread - 4 * spread) / 8;
        if (spread < 25)
            EXPECT_DOUBLE_EQ(relief3D.Pixel(10, 10).Height, a);
        else
            EXPECT_EQ(relief3D.Pixel(10, 10).Height, 450);
    }
}

TEST(AverageNeighbourHeights, WidensUntilAHeightOrThePictureEnds)
{
    static Relief3D relief;  // empty: no height anywhere
    EXPECT_EQ(AverageNeighbourHeights(relief, 10, 12, 10, 12), 0.0);
    EXPECT_EQ(AverageNeighbourHeights(relief, -50, -40, 700, 710), 0.0);  // a box off the picture ends too
    // Two heights five pixels out diagonally from (10, 10); their mean is (300 + 500) / 2 = 400.
    relief.Pixel(5, 5).Height = 300;
    relief.Pixel(15, 15).Height = 500;
    EXPECT_EQ(AverageNeighbourHeights(relief, 10, 10, 10, 10), 400.0);  // the fifth ring finds both
}

TEST_F(Render3DTest, DrapeAgreesWithABruteForceDepthBuffer)
{
    FillGrid(ConeHeight);
    const RasterImage map = GridShadedPicture();
    // Tilt 35 is below the cone's 45° slope, so part of the far slope is hidden and the depth test
    // decides which surface wins.
    SetRotation(30, 35);
    Render3DView(view3D, view3DGrid, &map);

    // The oracle: every grid cell as two triangles through the same viewing
    // transform (Eigen), depth interpolated per pixel, the nearest corner kept.
    Eigen::Matrix4d m;
    // The view transform is read with indexes from 1, hence the shift into Eigen's 0-based matrix;
    // vertices are row vectors multiplied on the left.
    const THomogeneousMatrix t = ViewTransform3D(view3D);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m(i, j) = t(i + 1, j + 1);
    std::vector<Eigen::Vector3d> screen(kGrid3DCells);  // x, y on the picture, distance from the eye
    for (int x = 0; x < 800; ++x)
        for (int y = 0; y < 600; ++y) {
            // The same vertex coordinates as GridVertex3D: x − 400, 299 − y and its height
            // component, with w = 1.
            const Eigen::RowVector4d v(x - 400, 299 - y, GridVertex3D(x, y, ConeHeight(x, y), view3DGrid, view3D)[3], 1);
            const Eigen::RowVector4d q = v * m;
            // Vertices on whole pixels, as the picture has them.
            const double u = std::nearbyint(399.5 * q(0) / q(2) + 399.5), w = std::nearbyint(299.5 * q(1) / q(2) + 299.5);
            // Picture x and y come from dividing by q(2) and scaling onto 0..799 and 0..599, then
            // the plot shift and offset are applied, with y flipped so rows grow downwards; the
            // depth is the length of the transformed point.
            screen[static_cast<std::size_t>(x) * 600 + y] = {u + plotState.PlotShiftX + plotState.PlotOffsetX,
                                                             599 - w - plotState.PlotShiftY + plotState.PlotOffsetY,
                                                             q.head<3>().norm()};
        }
    // Pixels use the same x · 600 + y layout as grid points; 1e18 marks nothing drawn yet and −1
    // no corner.
    std::vector<double> depth(kGrid3DCells, 1e18);
    std::vector<int> nearest(kGrid3DCells, -1);
    const auto triangle = [&](int a, int b, int c) {
        const Eigen::Vector3d& A = screen[static_cast<std::size_t>(a)];
        const Eigen::Vector3d& B = screen[static_cast<std::size_t>(b)];
        const Eigen::Vector3d& C = screen[static_cast<std::size_t>(c)];
        // Twice the signed area; near-zero triangles, seen edge-on, are skipped so nothing divides
        // by it.
        const double area = (B.x() - A.x()) * (C.y() - A.y()) - (C.x() - A.x()) * (B.y() - A.y());
        if (std::abs(area) < 1e-12)
            return;
        // The bounding box of the three vertices, clipped to the 800 × 600 picture.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({A.x(), B.x(), C.x()}))));
        const int x1 = std::min(799, static_cast<int>(std::ceil(std::max({A.x(), B.x(), C.x()}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({A.y(), B.y(), C.y()}))));
        const int y1 = std::min(599, static_cast<int>(std::ceil(std::max({A.y(), B.y(), C.y()}))));
        for (int px = x0; px <= x1; ++px)
            for (int py = y0; py <= y1; ++py) {
                // Barycentric weights of the pixel; the small negative tolerance keeps pixels
                // lying on an edge shared by two triangles.
                const double l1 = ((B.x() - px) * (C.y() - py) - (C.x() - px) * (B.y() - py)) / area;
                const double l2 = ((C.x() - px) * (A.y() - py) - (A.x() - px) * (C.y() - py)) / area;
                const double l3 = 1 - l1 - l2;
                if (l1 < -1e-9 || l2 < -1e-9 || l3 < -1e-9)
                    continue;
                // Depth is interpolated linearly on screen, and the corner with the largest weight
                // is kept, ties going to a and then b.
                const double d = l1 * A.z() + l2 * B.z() + l3 * C.z();
                const std::size_t at = static_cast<std::size_t>(px) * 600 + py;
                if (d < depth[at]) {
                    depth[at] = d;
                    nearest[at] = l1 >= l2 && l1 >= l3 ? a : (l2 >= l3 ? b : c);
                }
            }
    };
    for (int x = 1; x < 800; ++x)
        for (int y = 1; y < 600; ++y) {
            // c1..c4 run around the cell in the same order as the corners in the cell-fill tests;
            // each cell is split along the c1–c3 diagonal.
            const int c1 = (x - 1) * 600 + (y - 1), c2 = x * 600 + (y - 1), c3 = x * 600 + y, c4 = (x - 1) * 600 + y;
            triangle(c1, c2, c3);
            triangle(c1, c3, c4);
        }
    int covered = 0, agreeing = 0;
    // The outer ring of pixels is left out; a pixel the oracle covers but the renderer left empty
    // counts against agreement.
    for (int x = 1; x < 799; ++x)
        for (int y = 1; y < 599; ++y) {
            const std::size_t at = static_cast<std::size_t>(x) * 600 + y;
            const ReliefPixel& p = relief3D.Pixel(x, y);
            if (nearest[at] < 0)
                continue;
            ++covered;
            if (!p.HasData)
                continue;
            // One step of the shading is 3.1 columns and 2.3 rows.
            const double gx = (p.Colour & 0xFF) * 799.0 / 255, gy = ((p.Colour >> 8) & 0xFF) * 599.0 / 255;
            const int ox = nearest[at] / 600, oy = nearest[at] % 600;
            // A tolerance of 4 covers one colour step of rounding either way.
            if (std::abs(gx - ox) <= 4 && std::abs(gy - oy) <= 4)
                ++agreeing;
        }
    ASSERT_GT(covered, 100'000);
    // At least 99 % of covered pixels must name the same grid point as the oracle.
    EXPECT_GE(agreeing, 0.99 * covered) << agreeing << " of " << covered;
}

TEST_F(Render3DTest, FitCentresTheDrawingAndLaterRenderingsKeepIt)
{
    FillGrid(ConeHeight);
    for (const int rotation : {45, 80, -100, 10}) {
        SetRotation(rotation, 40);
        // Fit factor 0 with the refit flag forces the first render of each rotation to fit afresh.
        view3D.View3DFitFactor = 0;
        view3D.View3DRefitNeeded = true;
        for (int pass = 0; pass < 2; ++pass) {  // the fitted render, then a plain redraw
            Render3DView(view3D, view3DGrid, nullptr);
            const Relief3D& r = relief3D;
            // With two faces visible the sections hang 35 pixels below the drawing's box, so that
            // room is added to its bottom.
            const int room = view3D.TwoFacesVisible ? 35 : 0;
            const double midX = (r.MinX + r.MaxX) * 0.5, midY = (r.MinY + r.MaxY + room) * 0.5;
            // The offsets found at the plain distance are scaled by the fit,
            // which perspective follows only nearly.
            EXPECT_NEAR(midX, 399.5, 12) << rotation << " pass " << pass;
            EXPECT_NEAR(midY, 299.5, 12) << rotation << " pass " << pass;
            const double w = r.MaxX - r.MinX, h = r.MaxY + room - r.MinY;
            // Spans may exceed 779 × 579 by at most 8 pixels, and at least one must be within 12
            // of it, so the drawing fills the picture in one direction.
            EXPECT_LE(w, 779 + 8) << rotation;
            EXPECT_LE(h, 579 + 8) << rotation;
            EXPECT_TRUE(std::abs(w - 779) <= 12 || std::abs(h - 579) <= 12) << rotation << ": " << w << " × " << h;
        }
        // After both passes the refit flag is clear.
        EXPECT_FALSE(view3D.View3DRefitNeeded);
    }
}

TEST_F(Render3DTest, SideViewsStandFivePercentFurther)
{
    FillGrid(ConeHeight);
    for (const int rotation : {80, -100}) {
        SetRotation(rotation, 40);
        // The span ratio of the plain projection, without the fit.
        view3D.View3DFitFactor = 1;
        view3D.View3DRefitNeeded = false;
        plotState.PlotOffsetX = plotState.PlotOffsetY = 0;
        Render3DView(view3D, view3DGrid, nullptr);
        const Relief3D& r = relief3D;
        // g is the larger span measured against 779 × 579, the factor a fit at the plain distance
        // would need.
        const double g = std::max((r.MaxX - r.MinX) / 779.0, (r.MaxY - r.MinY) / 579.0);
        view3D.View3DRefitNeeded = true;
        Render3DView(view3D, view3DGrid, nullptr);
        // For the side rotations 80 and −100 the fitted factor is that ratio raised by 5 %.
        EXPECT_NEAR(static_cast<double>(view3D.View3DFitFactor), g * 1.05, 1e-9) << rotation;
    }
}

TEST_F(Render3DTest, FlatRelief2DIsOneColourWhateverTheShift)
{
    FillGrid([](int, int) { return 520.0; });
    SetStyle(true);
    view3D.Relief2D = true;
    // A sideways shift of 200 must not uncover background anywhere on the picture.
    view3D.ShiftX = 200;
    Render3DView(view3D, view3DGrid, nullptr);
    const RasterImage& picture = view3DPictures.Image1;
    const TColor first = PixelColour(picture, 0, 0);
    EXPECT_NE(first, view3D.View3DBackgroundColour);
    // The colour is the one HeightColour gives 520 m, checked to differ from the background so the
    // count below is meaningful.
    EXPECT_EQ(first, HeightColour(520, view3D, view3DGrid));
    int others = 0;
    for (int x = 0; x < 800; ++x)
        for (int y = 0; y < 600; ++y)
            others += PixelColour(picture, x, y) != first;
    EXPECT_EQ(others, 0);
}

// The scale follows the relief colour flag, which the wire model style
// ("Drátový model") sets too; the draped map has none.
TEST_F(Render3DTest, HeightScaleWithTheReliefColoursWireModelIncluded)
{
    FillGrid(ConeHeight);
    view3D.ShowHeightScale = true;
    // The scale counts as shown when the pixel 350 across and 3 down inside its place on Image1
    // matches the same pixel of the colour-scale picture.
    const auto scaleShown = [] {
        return PixelColour(view3DPictures.Image1, kHeightScaleLeft + 350, kHeightScaleTop + 3) ==
               PixelColour(view3DPictures.ColourScale, 350, 3);
    };
    const struct {
        const char* style;
        bool reliefColours, wireOnly, shown;
    } cases[] = {{"Reliéf 3D", true, false, true}, {"Drátový model", true, true, true}, {"Mapa", false, false, false}};
    for (const auto& c : cases) {
        SetStyle(c.reliefColours, c.wireOnly);
        Render3DView(view3D, view3DGrid, nullptr);
        EXPECT_EQ(scaleShown(), c.shown) << c.style;
    }
}

TEST(HeightScale, IndexesOfAbsoluteAndRelativeHeights)
{
    const struct {
        double h;
        bool relative;
        long double min, max;
        int index;
    } cases[] = {{99, false, 0, 0, 0},      {100, false, 0, 0, 0},        {1600, false, 0, 0, 699},
                 {2000, false, 0, 0, 699},  {700, false, 0, 0, 280},      {480, true, 420, 520, 419},
                 {60, true, 50, 520, 74},   {300, true, 400, 400, 0},     {350, true, 400, 500, 0},
                 {1550, true, 300, 1000, 699}};
    // Absolute heights map 100..1600 onto 0..699 and clamp outside: 700 m gives 600 / 1500 × 699 =
    // 279.6, rounded to 280. For relative heights, 480 in 420..520 gives 0.6 × 699 = 419.4, so
    // 419; a flat grid or a height below min gives 0, one above max 699.
    for (const auto& c : cases)
        EXPECT_EQ(HeightScaleIndex(c.h, c.relative, c.min, c.max), c.index) << c.h;
}

TEST(HeightScale, LabelsUnderTheScale)
{
    View3DView view;
    View3DGridState& grid = view3DGrid;
    // A 3 m range gives six labels 0.6 m apart with one decimal; a 5 m range gives whole metres 1
    // m apart.
    grid.Terrain3DMinHeight = 400;
    grid.Terrain3DMaxHeight = 403;
    view.RelativeHeights = true;
    std::vector<std::string> texts;
    for (const auto& l : HeightScaleLabels(view, grid))
        texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"400.0", "400.6", "401.2", "401.8", "402.4", "403.0"}));
    grid.Terrain3DMaxHeight = 405;
    texts.clear();
    for (const auto& l : HeightScaleLabels(view, grid))
        texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"400", "401", "402", "403", "404", "405"}));
    // Absolute labels run over the fixed 100..1600 range whatever the grid's heights.
    view.RelativeHeights = false;
    const auto labels = HeightScaleLabels(view, grid);
    EXPECT_EQ(labels.front().text, "100");
    EXPECT_EQ(labels.back().text, "1600");
    EXPECT_EQ(labels[1].x, 56 + 140);
    EXPECT_EQ(labels[1].y, 585);
    // A plain TEST has no fixture, so the global grid it changed is put back by hand.
    grid = View3DGridState{};
}

TEST(WireModel, NodeLinesEndOnTheLastColumnAndRow)
{
    // Lines every 10 pixels from 0 to 790 make 80, and the last column 799 is added: 81; 600 rows
    // give 60 + 1 = 61. With spacing 30 the last regular line is 780 or 570, and 799 or 599
    // follows.
    const auto ten = WireNodeLines(10, 800);
    EXPECT_EQ(ten.size(), 81u);
    EXPECT_EQ(ten[79], 790);
    EXPECT_EQ(ten.back(), 799);
    EXPECT_EQ(WireNodeLines(10, 600).size(), 61u);
    const auto thirty = WireNodeLines(30, 800);
    EXPECT_EQ(thirty[thirty.size() - 2], 780);
    EXPECT_EQ(thirty.back(), 799);
    const auto rows = WireNodeLines(30, 600);
    EXPECT_EQ(rows[rows.size() - 2], 570);
    EXPECT_EQ(rows.back(), 599);
}

TEST_F(Render3DTest, WireModelHidesTheFarSideOfTheCone)
{
    FillGrid(ConeHeight);
    SetRotation(0, 15);  // from the south, lower than the cone's 45° slope
    SetStyle(true, true);
    view3D.WireGridColour = clBlack;
    Render3DView(view3D, view3DGrid, nullptr);
    ASSERT_EQ(wireModel3D.Quads.size(), 80u * 60u);
    // A copy, since the second render below overwrites Image1.
    const RasterImage hidden = view3DPictures.Image1;

    // The outlines of the far quads (north of the peak, on the slope) and of all others.
    RasterImage far(800, 600), near(800, 600);
    for (const WireQuad& q : wireModel3D.Quads) {
        bool farSlope = true;
        for (const ScreenPoint& g : q.GridCorners)
            farSlope = farSlope && g.y < 290 && std::hypot(g.x - 400.0, g.y - 300.0) < 450;
        const ScreenPoint ring[5] = {q.Corners[0], q.Corners[1], q.Corners[2], q.Corners[3], q.Corners[0]};
        DrawPolyline(farSlope ? far : near, ring, clBlack);
    }
    int farOnly = 0, farShown = 0;
    for (int x = 0; x < 800; ++x)
        for (int y = 0; y < 600; ++y)
            if (PixelColour(far, x, y) == clBlack && PixelColour(near, x, y) != clBlack) {
                ++farOnly;
                farShown += PixelColour(hidden, x, y) == clBlack;
            }
    ASSERT_GT(farOnly, 1000);
    // Fewer than 2 % of those pixels may show with hidden edges off; with them on, below, more
    // than 90 % must.
    EXPECT_LT(farShown, farOnly / 50) << farShown << " of " << farOnly;

    view3D.ShowHiddenEdges = true;
    Render3DView(view3D, view3DGrid, nullptr);
    int shownAll = 0;
    for (int x = 0; x < 800; ++x)
        for (int y = 0; y < 600; ++y)
            shownAll += PixelColour(far, x, y) == clBlack && PixelColour(near, x, y) != clBlack &&
                        PixelColour(view3DPictures.Image1, x, y) == clBlack;
    EXPECT_GT(shownAll, farOnly * 9 / 10);
}

TEST_F(Render3DTest, FillColourOnlyInTheWireStyle)
{
    FillGrid(ConeHeight);
    SetRotation(45, 45);
    view3D.WireFillOn = true;
    view3D.WireFillColour = RGBColor(255, 0, 255);
    // Counts pixels of Image1 in the magenta fill colour set above.
    const auto count = [] {
        int n = 0;
        for (int x = 0; x < 800; ++x)
            for (int y = 0; y < 600; ++y)
                n += PixelColour(view3DPictures.Image1, x, y) == RGBColor(255, 0, 255);
        return n;
    };
    SetStyle(true, true);
    Render3DView(view3D, view3DGrid, nullptr);
    // In the wire style the fill covers over 50,000 pixels; in the map style with wire and section
    // options it must leave none.
    EXPECT_GT(count(), 50'000);
    view3D.WireOnly = false;
    view3D.ReliefColours = false;
    view3D.MapWire = true;
    view3D.WireOnSection = true;
    view3D.DrawSection = false;
    Render3DView(view3D, view3DGrid, nullptr);
    EXPECT_EQ(count(), 0);
}

// Whether a hatch colour of the section pattern shows at (x, y).
bool IsHatch(int x, int y)
{
    // Image2 holds the hatch pattern, compared as if tiled every 153 columns and 113 rows over
    // Image1.
    const TColor c = PixelColour(view3DPictures.Image1, x, y);
    return c == PixelColour(view3DPictures.Image2, x % 153, y % 113);
}

TEST_F(Render3DTest, SectionFacesFollowTheViewDirection)
{
    FillGrid([](int, int) { return 400.0; });
    SetStyle(true);
    // Whether the pixel d rows under grid point (gx, gy)'s projection shows the hatch.
    const auto below = [](int gx, int gy, int d) {
        const ProjectedPoint3D& p = relief3D.Projected(gx, gy);
        return IsHatch(p.ScreenX, p.ScreenY + d);
    };
    // 45°: both faces, B = (799, 599), reaching 35 pixels down on flat ground.
    SetRotation(45, 45);
    Render3DView(view3D, view3DGrid, nullptr);
    // The front row 599 and the right column 799 both carry a face at 45°.
    EXPECT_TRUE(below(400, 599, 15));
    EXPECT_TRUE(below(799, 300, 15));
    const ProjectedPoint3D& b = relief3D.Projected(799, 599);
    // Below corner B the face ends between 30 and 40 pixels down, matching its 35-pixel depth.
    EXPECT_TRUE(IsHatch(b.ScreenX - 3, b.ScreenY + 30));
    EXPECT_FALSE(IsHatch(b.ScreenX - 3, b.ScreenY + 40));
    // 10°: the face of edge 1 (row 599) only; 350°: the face of edge 2, row 599 again.
    for (const int rotation : {10, -10}) {
        SetRotation(rotation, 45);
        Render3DView(view3D, view3DGrid, nullptr);
        EXPECT_FALSE(view3D.TwoFacesVisible);
        EXPECT_TRUE(below(400, 599, 15)) << rotation;
        const int side = rotation > 0 ? 799 : 0;
        const ProjectedPoint3D& p = relief3D.Projected(side, 300);
        // Beside the side edge, column 799 for 10° and column 0 for −10°, no face is drawn.
        EXPECT_FALSE(IsHatch(p.ScreenX + (rotation > 0 ? 10 : -10), p.ScreenY + 10)) << rotation;
    }
    // Tilt 80: no face, but below the front edge the background is cleared.
    SetRotation(10, 80);
    Render3DView(view3D, view3DGrid, nullptr);
    EXPECT_FALSE(below(400, 599, 5));
    const ProjectedPoint3D& front = relief3D.Projected(400, 599);
    EXPECT_EQ(PixelColour(view3DPictures.Image1, front.ScreenX, front.ScreenY + 5), view3D.View3DBackgroundColour);
}

} // namespace
} // namespace zx
