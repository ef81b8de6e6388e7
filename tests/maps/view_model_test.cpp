// The view model of the map windows: edges, pixels, the zoom rules of a fit,
// a rectangle, a search result and the right-click jumps.
#include "maps/map_state.h"
#include "maps/view_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace zx {
namespace {

ViewGeometry ViewAt(int zoom, long double x, long double y, int mapType = kInitialMapType)
{
    ViewGeometry view;
    view.MapType = mapType;
    view.Zoom = zoom;
    view.CentreX = x;
    view.CentreY = y;
    ComputeViewEdges(view);
    return view;
}

// At zoom 15 the edges lie 400 m either side in Y and 300 m either side in X, so an 800 × 600
// picture spans 1 m per pixel. Y_left holds the larger Y because Y grows leftward, and X_top holds
// the smaller X because X grows downward. X_bottom20 reaches 20 m past the bottom edge.
TEST(ViewModel, EdgesAtZoom15)
{
    const ViewGeometry view = ViewAt(15, 1100000.0L, 700000.0L);
    EXPECT_EQ(view.Bounds.Y_left, 700400.0L);
    EXPECT_EQ(view.Bounds.Y_right, 699600.0L);
    EXPECT_EQ(view.Bounds.X_top, 1099700.0L);
    EXPECT_EQ(view.Bounds.X_bottom, 1100300.0L);
    EXPECT_EQ(view.Bounds.X_bottom20, 1100320.0L);
}

TEST(ViewModel, PixelsAndMetres)
{
    const ViewGeometry view = ViewAt(15, 1100000.0L, 700000.0L);
    // Pixel (400, 300) is the picture's centre, so it maps back exactly to the view centre.
    const JtskPoint centre = PixelToJtsk(view, 400, 300);
    EXPECT_EQ(centre.X, 1100000.0L);
    EXPECT_EQ(centre.Y, 700000.0L);
    const JtskPoint corner = PixelToJtsk(view, 0, 0);
    EXPECT_EQ(corner.Y, view.Bounds.Y_left);
    EXPECT_EQ(corner.X, view.Bounds.X_top);
    EXPECT_EQ(JtskToPixel(view, corner.X, corner.Y), (PixelPoint{0, 0}));
    // Halves round to even: 0.5 m at 1 m per pixel.
    EXPECT_EQ(JtskToPixel(view, 1100000.5L, 699999.5L), (PixelPoint{400, 300}));
    // 1.5 m past the centre gives 401.5 and 301.5 pixels, which round to the even 402 and 302.
    // Halves are therefore not always rounded down. A smaller Y moves right and a larger X moves
    // down.
    EXPECT_EQ(JtskToPixel(view, 1100001.5L, 699998.5L), (PixelPoint{402, 302}));
    // The picture's own width and height still count as inside, so (800, 600) passes. One step
    // further, or any negative coordinate, fails.
    EXPECT_TRUE(PixelInsidePicture(view, {800, 600}));
    EXPECT_FALSE(PixelInsidePicture(view, {801, 600}));
    EXPECT_FALSE(PixelInsidePicture(view, {0, -1}));
}

TEST(ViewModel, FarOffPointStaysOutsideThePicture)
{
    // A wrong coordinate (a typo of a few digits, a point in another system)
    // lies far beyond the integer range of pixels at the finest zoom.
    const ViewGeometry view = ViewAt(kHighestZoom, 1100000.0L, 700000.0L);
    // ±1e12 m far exceeds the pixel range at the finest zoom, yet the result must still land
    // outside the picture and on the correct side.
    for (long double far : {1.0e12L, -1.0e12L}) {
        const PixelPoint p = JtskToPixel(view, 1100000.0L + far, 700000.0L + far);
        EXPECT_FALSE(PixelInsidePicture(view, p)) << static_cast<double>(far);
        // A negative offset lowers Y, and a lower Y lies to the right because Y grows leftward. So
        // x passes the centre exactly when far < 0.
        EXPECT_EQ(p.x > view.CentrePixelX, far < 0) << "the point stays on its side";
        // X grows downward, so a positive offset must put y below the centre pixel.
        EXPECT_EQ(p.y > view.CentrePixelY, far > 0);
    }
}

// One fit scenario: a label for failure messages, the points, the map type, the flag passed as
// FitViewToPoints' third argument, and the zoom expected in both Zoom and HomeZoom.
struct FitCase {
    const char* what;
    std::vector<JtskPoint> points;
    int mapType;
    bool singleAt13;
    int zoom;
};

TEST(ViewModel, FitToPoints)
{
    // Each zoom step halves the metres per pixel: zoom 15 is 1 m, 14 is 2 m and 4 is 2048 m. A
    // need of exactly 1 m (800 m across 800 pixels) takes 14, not 15. 2048 m gives 4, which is
    // then raised to the type's minimum, 5. With the flag set, a single point goes to 13, but two
    // points are fitted normally. A single point without the flag goes to 18, cut to the type's
    // top zoom.
    const std::vector<FitCase> cases{
        {"one point: zoom 18 clamped to the type", {{1050000, 700000}}, 8, false, 18},
        {"one point on a type ending at 16", {{1050000, 700000}}, 0, false, 16},
        {"one computed point", {{1050000, 700000}}, 0, true, 13},
        {"one computed point on ZABAGED (min 13)", {{1050000, 700000}}, 6, true, 13},
        {"needed exactly 1 m per pixel: zoom 14, not 15", {{1050000, 700000}, {1050600, 700800}}, 8, false, 14},
        {"needed 2048 m or more: zoom 4, then the type's minimum",
         {{1000000, 500000}, {1000000, 500000 + 2048.0L * 800}}, 8, false, 5},
        {"two computed points are fitted", {{1050000, 700000}, {1050600, 700800}}, 8, true, 14},
    };
    for (const FitCase& c : cases) {
        ViewGeometry view;
        view.MapType = c.mapType;
        // Only MapType is set beforehand; the fit itself sets the zoom, the centre and the home.
        FitViewToPoints(view, c.points, c.singleAt13);
        EXPECT_EQ(view.Zoom, c.zoom) << c.what;
        EXPECT_EQ(view.HomeZoom, c.zoom) << c.what;
    }
}

TEST(ViewModel, FitCentresOnTheExtentAndSetsHome)
{
    ViewGeometry view;
    const std::vector<JtskPoint> points{{1050000, 700000}, {1050600, 700801}};
    FitViewToPoints(view, points, false);
    // The centre is the midpoint of the extent: (1050000 + 1050600) / 2 = 1050300, and (700000 +
    // 700801) / 2 = 700400.5.
    EXPECT_EQ(view.CentreX, 1050300.0L);
    EXPECT_EQ(view.CentreY, 700400.5L);
    EXPECT_EQ(view.CentreYInt, 700400);  // half to even
    // The fit also records the new centre as the home centre.
    EXPECT_EQ(view.HomeCentreY, view.CentreY);
}

TEST(ViewModel, CountryViewAtTheTypesMinimum)
{
    for (int type : {0, 4, 6, 8, 9}) {
        ViewGeometry view;
        view.MapType = type;
        InitViewCountry(view);
        // The type number indexes MinZoomByMapType directly, so each listed type must lie within
        // that table.
        EXPECT_EQ(view.Zoom, MinZoomByMapType[static_cast<std::size_t>(type)]);
        EXPECT_EQ(view.CentreY, CountryCentreY);
        EXPECT_EQ(view.CentreX, CountryCentreX);
    }
}

TEST(ViewModel, ZoomRectangleKeepsHome)
{
    ViewGeometry view = ViewAt(13, 1100000.0L, 700000.0L);
    // A home zoom different from both the old and the new zoom shows that a rectangle zoom leaves
    // home alone.
    view.HomeZoom = 9;
    // 200 × 150 pixels of 4 m: 1 m per pixel needed, zoom 14 centred on the rectangle.
    ZoomToRectangle(view, 500, 700, 300, 450);
    EXPECT_EQ(view.Zoom, 14);
    // The rectangle's centre pixel (600, 375) is 200 pixels right of and 75 below (400, 300). At 4
    // m per pixel, Y drops by 800 and X grows by 300.
    EXPECT_EQ(view.CentreY, 700000.0L - 4 * 200);
    EXPECT_EQ(view.CentreX, 1100000.0L + 4 * 75);
    EXPECT_EQ(view.HomeZoom, 9);
}

TEST(ViewModel, SearchResultZoom)
{
    struct Case {
        int kind, mapType, zoom;
    };
    // The zoom depends on both the result kind and the map type. Kind 4 gives 16 on type 8 but 14
    // on types 11 and 9. Kind 6 gives 12 on type 8 but 13 on type 6, whose lowest zoom is 13.
    for (const Case& c : {Case{4, 8, 16}, Case{4, 11, 14}, Case{5, 11, 14}, Case{5, 8, 15}, Case{6, 8, 12},
                          Case{6, 6, 13}, Case{1, 8, 13}, Case{4, 9, 14}, Case{2, 4, 13}})
        EXPECT_EQ(SearchResultZoom(c.kind, c.mapType), c.zoom) << c.kind << " on " << c.mapType;
}

TEST(ViewModel, SearchResultMarksThePointOrFrame)
{
    ViewGeometry view;
    SearchMark mark;
    // The mark starts hidden so the test can show that centring reveals it.
    mark.Hidden = true;
    CentreOnSearchResult(view, mark, 4, 1050000.4L, 700000.6L);
    EXPECT_TRUE(mark.IsPoint);
    EXPECT_FALSE(mark.IsFrame || mark.Hidden);
    EXPECT_EQ(view.CentreX, 1050000.4L);
    // 700000.6 rounds to the integer centre 700001.
    EXPECT_EQ(view.CentreYInt, 700001);
    EXPECT_EQ(view.Zoom, 16);
    // The 600 × 800 m extent is fitted as in FitViewToPoints: zoom 14, centre at the midpoint. The
    // mark turns from a point into a frame.
    FitToSearchExtent(view, mark, 1050000, 1050600, 700000, 700800);
    EXPECT_TRUE(mark.IsFrame);
    EXPECT_FALSE(mark.IsPoint);
    EXPECT_EQ(view.Zoom, 14);
    EXPECT_EQ(view.CentreX, 1050300.0L);
}

TEST(ViewModel, ZoomJumpsAndMapTypes)
{
    // The zoom-out jump goes to 6 but never below the type's own minimum.
    struct Case {
        int mapType, zoomIn, zoomOut;
    };
    // The zoom-in jump is the type's top zoom: 16, 15, 18 and 14 for types 0, 4, 6 and 9. The
    // zoom-out jump is the larger of 6 and the type's lowest zoom.
    for (const Case& c : {Case{8, 18, 6}, Case{0, 16, 6}, Case{6, 18, 13}, Case{4, 15, 11}, Case{9, 14, 8}})
    {
        EXPECT_EQ(ZoomInJump(c.mapType), c.zoomIn) << c.mapType;
        EXPECT_EQ(ZoomOutJump(c.mapType), c.zoomOut) << c.mapType;
    }
    ViewGeometry view = ViewAt(17, 1e6L, 7e5L, 8);
    // Type 9 ends at 14, so zoom 17 is cut down to 14.
    ChangeMapType(view, 9);
    EXPECT_EQ(view.Zoom, 14);
    view.Zoom = 8;
    // Zoom 8 lies below type 6's lowest zoom of 13, so it is raised to 13.
    ChangeMapType(view, 6);
    EXPECT_EQ(view.Zoom, 13);
}

TEST(ViewModel, ZoomButtonsByMapTypeAndZoom)
{
    // Type 0 goes 6..16, type 4 11..15, type 6 13..18, type 9 8..14.
    const struct {
        int type, zoom;
        bool in, out;
    } cases[] = {
        {0, 6, true, false},   {0, 7, true, true},    {0, 15, true, true},   {0, 16, false, true},
        {4, 11, true, false},  {4, 13, true, true},   {4, 15, false, true},  {6, 12, true, false},
        {6, 13, true, false},  {6, 18, false, true},  {9, 8, true, false},   {9, 14, false, true},
        {9, 18, false, true},  {kInitialMapType, 5, true, false},             {kInitialMapType, 18, false, true},
    };
    for (const auto& c : cases) {
        // In is false only at or above the type's top zoom, and Out is false only at or below its
        // lowest. For example, type 6 at zoom 12 still allows In, and type 9 at zoom 18 allows
        // only Out.
        const ZoomSteps steps = ZoomStepsOf(ViewAt(c.zoom, 1044000, 742000, c.type));
        EXPECT_EQ(steps.In, c.in) << c.type << " zoom " << c.zoom;
        EXPECT_EQ(steps.Out, c.out) << c.type << " zoom " << c.zoom;
    }
}

TEST(ViewModel, HomePanAndViewState)
{
    ViewGeometry view = ViewAt(12, 1100000.0L, 700000.0L, 8);
    view.HomeZoom = 17;
    view.HomeCentreX = 1000000.0L;
    view.HomeCentreY = 600000.0L;
    // The type is changed directly, without ChangeMapType, so only GoHome can apply the range of
    // type 9. Here that range cuts home zoom 17 to 14.
    view.MapType = 9;
    GoHome(view);
    EXPECT_EQ(view.Zoom, 14);
    EXPECT_EQ(view.CentreX, 1000000.0L);
    // North lowers X; here 2.5 moves it by 2500 m. West raises Y by 1000 m for 1.0. The later East
    // and South pans must restore the home centre exactly.
    PanView(view, PanDirection::North, 2.5L);
    EXPECT_EQ(view.CentreX, 997500.0L);
    PanView(view, PanDirection::West, 1.0L);
    EXPECT_EQ(view.CentreY, 601000.0L);
    PanView(view, PanDirection::East, 1.0L);
    PanView(view, PanDirection::South, 2.5L);
    EXPECT_EQ(view.CentreX, 1000000.0L);
    EXPECT_EQ(view.CentreY, 600000.0L);

    // Zoom 10 lies within type 9's range of 8 to 14, so it is taken.
    SetViewState(view, 10, 1.1e6L, 6.5e5L);
    EXPECT_EQ(view.Zoom, 10);
    SetViewState(view, 16, 1.1e6L, 6.5e5L);  // not in the list of type 9
    EXPECT_EQ(view.Zoom, 10);
    // The mode argument is copied into the record as given, next to the type, zoom and centre.
    const MapViewStateRecord r = GetViewState(view, 2);
    EXPECT_EQ(r.Mode, 2);
    EXPECT_EQ(r.MapType, 9);
    EXPECT_EQ(r.Zoom, 10);
    EXPECT_EQ(r.CentreX, 1.1e6L);
}

TEST(ViewModel, ExtentRecordsTheViewForTheFetchAndThe3DView)
{
    MapState state;
    state.ComputedView = ViewAt(13, 1045000.0L, 740000.0L);
    // The call returns true when a 3D view is possible. The first call marks the view changed and
    // records a request for 3D slot 2.
    EXPECT_TRUE(ComputeViewExtent(state, kComputedViewSource, true));
    EXPECT_TRUE(state.ViewChanged);
    EXPECT_EQ(state.View3DState.Source, 2);
    EXPECT_EQ(state.View3DState.RequestZoom[2], 13);
    EXPECT_TRUE(state.View3DState.PictureChanged[2]);
    const ViewBounds& b = state.ComputedView.Bounds;
    // The view's latitudes fall between 49.5° and 50.5°, with the minimum below the maximum on
    // both axes.
    EXPECT_GT(b.LatMin, 49.5L);
    EXPECT_LT(b.LatMax, 50.5L);
    EXPECT_LT(b.LatMin, b.LatMax);
    EXPECT_LT(b.LonMin, b.LonMax);
    // The same view again: nothing changed, no new fetch.
    EXPECT_TRUE(ComputeViewExtent(state, kComputedViewSource, true));
    EXPECT_FALSE(state.ViewChanged);
    // Without the terrain grid, or reaching beyond it, no 3D.
    EXPECT_FALSE(ComputeViewExtent(state, kComputedViewSource, false));
    // At zoom 4 the view reaches beyond the terrain grid, so 3D is refused. The view still counts
    // as changed because the zoom differs.
    state.ComputedView.Zoom = 4;
    EXPECT_FALSE(ComputeViewExtent(state, kComputedViewSource, true));
    EXPECT_TRUE(state.ViewChanged);
}

TEST(ViewModel, LocalProfileAreasAsThe3DGridReadsThem)
{
    // Each button index maps to an area one higher.
    EXPECT_EQ(LocalAreaOfButton(0), 1);  // "80 x 60 m"
    EXPECT_EQ(LocalAreaOfButton(1), 2);  // "60 x 45 m"
    EXPECT_EQ(LocalAreaOfButton(2), 3);  // "30 x 22.5 m"
}

} // namespace
} // namespace zx

namespace zx {
namespace {

TEST(ViewModel, ExtentOfAFarAwayCentreEndsWithout3D)
{
    // A pan by any typed distance may leave the country far behind.
    for (long double far : {1.0e9L, -1.0e9L, 0.0L, 1.0e15L}) {
        // A fresh state for each value. Zero is also far from the country, so every case must
        // return false.
        MapState state;
        state.UserMap.Zoom = 4;
        state.UserMap.CentreX = far;
        state.UserMap.CentreY = far;
        EXPECT_FALSE(ComputeViewExtent(state, kUserMapSource, true)) << static_cast<double>(far);
    }
}

} // namespace
} // namespace zx
