// Selections drawn on the map: identical points in IdentView, the drawn area
// of ComputedView and its hand-over, and "Výběr bodů" on the user map.
#include "maps/map_selections.h"

#include <gtest/gtest.h>

#include <vector>

namespace zx {
namespace {

// At 1 m a pixel, the expectations below put this centre at pixel (400, 300), with X growing
// downward and Y growing leftward. For example, pixel (100, 100) gives X 1043000 − 200 = 1042800
// and Y 742000 + 300 = 742300.
ViewGeometry ViewAtZoom15()
{
    ViewGeometry view;
    view.Zoom = 15;
    view.CentreX = 1043000.0L;
    view.CentreY = 742000.0L;
    return view;
}

// The selection holds one more entry than the screen points: entry k+1 belongs to screen[k], and
// entry 0 is never touched. The rectangle (15..30, 5..30), bounds included, catches (20, 20) and
// (30, 30) and clears every other entry. The circle of radius 3 around (100, 97) catches (100,
// 100) at exactly 3, but misses it from (100, 96), which is 4 away.
TEST(MapSelections, IdentViewRectangleAndCircleReplaceTheWholeSelection)
{
    const std::vector<ScreenPoint> screen{{10, 10}, {20, 20}, {30, 30}, {100, 100}};
    std::vector<bool> selection{true, true, false, false, true};  // entry 0: the centre, left alone
    SelectInRectangle(selection, screen, {30, 30}, {15, 5});  // dragged up and left; bounds included
    EXPECT_EQ(selection, (std::vector<bool>{true, false, true, true, false}));
    SelectInCircle(selection, screen, {100, 97}, 3);
    EXPECT_EQ(selection, (std::vector<bool>{true, false, false, false, true}));
    SelectInCircle(selection, screen, {100, 96}, 3);
    EXPECT_EQ(selection, (std::vector<bool>{true, false, false, false, false}));
}

// Directions 1 to 4 name the press corner: upper left, lower right, lower left, upper right. Every
// direction must hand over the same corners.
TEST(MapSelections, DrawnRectangleIsHandedOverUpperLeftToLowerRightHoweverItWasDragged)
{
    const ViewGeometry view = ViewAtZoom15();
    const PixelPoint upperLeft{100, 100}, lowerRight{300, 250};
    const struct {
        PixelPoint press, release;
        int direction;
    } cases[] = {
        {upperLeft, lowerRight, 1},
        {lowerRight, upperLeft, 2},
        {{100, 250}, {300, 100}, 3},
        {{300, 100}, {100, 250}, 4},
    };
    for (const auto& c : cases) {
        SelectionFrameRecord frame;
        StartDrawnRectangle(frame, view, c.press);
        ASSERT_TRUE(FinishDrawnRectangle(frame, view, c.press, c.release));
        EXPECT_EQ(frame.DragDirection, c.direction);
        EXPECT_EQ(frame.Kind, kFrameQuadrilateral);
        // The pixel rectangle is 200 by 150, so its diagonal is 250 m at 1 m a pixel. The centre X
        // lies midway between 1042800 and 1042950.
        EXPECT_NEAR(static_cast<double>(frame.DistanceKm), 0.125, 1e-12);  // half the 250 m diagonal
        EXPECT_EQ(frame.CentreX, 1042875.0L);
        const SelectionFrameRecord h = DrawnAreaHandOver(frame);
        EXPECT_EQ(h.Corner1X, 1042800.0L) << c.direction;  // pixel (100, 100)
        EXPECT_EQ(h.Corner1Y, 742300.0L);
        EXPECT_EQ(h.Corner3X, 1042950.0L);  // pixel (300, 250)
        EXPECT_EQ(h.Corner3Y, 742100.0L);
        // Corners 1, 2, 3, 4 go round the rectangle: 2 and 4 share a coordinate with each neighbour.
        EXPECT_TRUE(h.Corner2X == h.Corner1X || h.Corner2Y == h.Corner1Y);
        EXPECT_TRUE(h.Corner4X == h.Corner3X || h.Corner4Y == h.Corner3Y);
        EXPECT_EQ(h.MinX, 1042800.0);
        EXPECT_EQ(h.MaxY, 742300.0);
        // The frame keeps 0.125 km, but the hand-over raises it to 1 km.
        EXPECT_EQ(h.DistanceKm, 1.0L);  // at least 1 km is handed over
    }
    // A rectangle of zero height is refused and leaves the frame hidden.
    SelectionFrameRecord flat;
    EXPECT_FALSE(FinishDrawnRectangle(flat, view, {100, 100}, {300, 100}));
    EXPECT_FALSE(flat.Shown);
}

TEST(MapSelections, DrawnCircleKeepsItsRadius)
{
    ViewGeometry view = ViewAtZoom15();
    view.Zoom = 12;  // 8 m a pixel
    SelectionFrameRecord frame;
    StartDrawnCircle(frame, view, {400, 300});
    // A release with a radius of 0 is refused.
    EXPECT_FALSE(FinishDrawnCircle(frame, view, {400, 300}, {400, 300}, 0));
    ASSERT_TRUE(FinishDrawnCircle(frame, view, {400, 300}, {400, 300 + 250}, 250));
    EXPECT_EQ(frame.Kind, kFrameCircle);
    EXPECT_EQ(frame.RadiusPixels, 250);
    EXPECT_EQ(frame.DrawZoom, 12);
    // 250 pixels at 8 m each give 2000 m, which is 2 km.
    EXPECT_NEAR(static_cast<double>(frame.DistanceKm), 2.0, 1e-12);
    frame.DistanceKm = 0.3L;  // a 300 m circle
    EXPECT_EQ(DrawnAreaHandOver(frame).DistanceKm, 1.0L);
}

// The pointer rectangle (10..60, 5..60) holds the first two points but not (200, 200). Here the
// vector has no extra centre entry. Add only sets, New also clears what lies outside, and Remove
// only clears.
TEST(MapSelections, PointSelectionOperations)
{
    const std::vector<ScreenPoint> screen{{10, 10}, {50, 50}, {200, 200}};
    const struct {
        SelectionOperation operation;
        std::vector<bool> before, after;
    } cases[] = {
        {SelectionOperation::AddToSelection, {false, false, true}, {true, true, true}},
        {SelectionOperation::NewSelection, {false, false, true}, {true, true, false}},
        {SelectionOperation::RemoveFromSelection, {true, true, true}, {false, false, true}},
    };
    for (const auto& c : cases) {
        std::vector<bool> active = c.before;
        ApplyPointSelection(active, screen, {60, 60}, {10, 5}, c.operation);
        EXPECT_EQ(active, c.after);
    }
}

// A rectangle with equal x or equal y becomes a two-point line. Otherwise the outline runs down,
// across and up, then closes on its start point in five points.
TEST(MapSelections, RectangleOutlines)
{
    using P = std::vector<PixelPoint>;
    EXPECT_EQ(RectangleOutline({5, 5}, {5, 40}), (P{{5, 5}, {5, 40}}));
    EXPECT_EQ(RectangleOutline({5, 5}, {40, 5}), (P{{5, 5}, {40, 5}}));
    EXPECT_EQ(RectangleOutline({5, 5}, {40, 30}), (P{{5, 5}, {5, 30}, {40, 30}, {40, 5}, {5, 5}}));
}

} // namespace
} // namespace zx
