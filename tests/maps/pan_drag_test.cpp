// Dragging a view: the limits of the shift, the strips the preview fills and
// the centre after the release.
#include "maps/pan_drag.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

ViewGeometry ViewAt(int zoom, long double x, long double y)
{
    ViewGeometry view;
    view.Zoom = zoom;
    view.CentreX = x;
    view.CentreY = y;
    ComputeViewEdges(view);
    return view;
}

TEST(PanDrag, TheViewMayNotLieWhollyBeyondTheLimits)
{
    // Zoom 15: 800 m wide, 600 m high.  Refused only when the whole view
    // would lie beyond a line: its far edge crosses it.
    const ViewGeometry west = ViewAt(15, 1100000.0L, 400500.0L);  // Y_left 400900
    EXPECT_TRUE(PanShiftAllowed(west, 0, 0));
    EXPECT_TRUE(PanShiftAllowed(west, -900, 0));
    EXPECT_FALSE(PanShiftAllowed(west, -901, 0));
    EXPECT_TRUE(PanShiftAllowed(west, 300, 0));
    const ViewGeometry south = ViewAt(15, 900400.0L, 700000.0L);  // X_bottom 900700
    EXPECT_TRUE(PanShiftAllowed(south, 0, 700));
    EXPECT_FALSE(PanShiftAllowed(south, 0, 701));
    const ViewGeometry east = ViewAt(15, 1100000.0L, 949500.0L);  // Y_right 949100
    EXPECT_TRUE(PanShiftAllowed(east, 900, 0));
    EXPECT_FALSE(PanShiftAllowed(east, 901, 0));
    const ViewGeometry north = ViewAt(15, 1299600.0L, 700000.0L);  // X_top 1299300
    EXPECT_TRUE(PanShiftAllowed(north, 0, -700));
    EXPECT_FALSE(PanShiftAllowed(north, 0, -701));
}

TEST(PanDrag, UncoveredStrips)
{
    using R = std::vector<PixelRect>;
    EXPECT_EQ(UncoveredStrips(800, 600, 30, -20), (R{{0, 0, 30, 600}, {0, 580, 800, 20}}));
    EXPECT_EQ(UncoveredStrips(800, 600, -30, 20), (R{{770, 0, 30, 600}, {0, 0, 800, 20}}));
    EXPECT_TRUE(UncoveredStrips(800, 600, 0, 0).empty());
}

TEST(PanDrag, ReleaseMovesTheCentreByTheLastOffset)
{
    ViewGeometry view = ViewAt(13, 1100000.0L, 700000.0L);  // 4 m a pixel
    EXPECT_FALSE(ApplyPanRelease(view, {100, 100}, {100, 100}));
    EXPECT_EQ(view.CentreX, 1100000.0L);
    ASSERT_TRUE(ApplyPanRelease(view, {100, 100}, {150, 80}));  // dragged right and up
    EXPECT_EQ(view.CentreY, 700200.0L);  // the map shows more to the west
    EXPECT_EQ(view.CentreX, 1100080.0L);  // and more to the south
    EXPECT_EQ(view.Bounds.Y_left, view.CentreY + 400 * 4);
}

} // namespace
} // namespace zx
