// Measuring on a map picture: the release state machine with its texts, the
// rubber band, and the results against an independent geodesic.
#include "core/point_set_geometry.h"
#include "core/settings.h"
#include "maps/map_types.h"
#include "maps/measurement.h"
#include "tests/support/conversion_reset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zx {
namespace {

class FakeCanvas : public MeasurementCanvas {
public:
    FakeCanvas(MeasurementState& s, ViewMeasurement& v) : state(s), view(v) {}
    void DrawVertex(const RouteRecord& route, bool first) override { vertices.push_back({route.Count, first}); }
    void Discard() override
    {
        ++discards;
        ResetMeasurementOnRefresh(state, view);
    }
    void DrawClosedArea(const RouteRecord& route) override
    {
        Discard();
        closedWith = route.Count;
    }
    void ShowRunning(const MeasureTexts& texts) override { running.push_back(texts); }
    void ShowResult(const MeasureTexts& texts) override { result = texts; }
    void BlankResults() override { ++blanks; }
    void SetAreaButtonEnabled(bool enabled) override { areaButton = enabled; }
    void SetProfileButtonEnabled(bool enabled) override { profileButton = enabled; }
    void StartClickTimer() override { timerRunning = true; }
    void StopClickTimer() override { timerRunning = false; }
    void Inform(const std::string& text) override { informed.push_back(text); }
    void Refuse(const std::string& text) override { refused.push_back(text); }

    MeasurementState& state;
    ViewMeasurement& view;
    struct Vertex {
        int count;
        bool first;
    };
    std::vector<Vertex> vertices;
    std::vector<MeasureTexts> running;
    MeasureTexts result;
    int discards = 0, blanks = 0, closedWith = 0;
    bool areaButton = true, profileButton = false, timerRunning = false;
    std::vector<std::string> informed, refused;
};

class MeasurementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ResetConversionStates();
        geometry.Zoom = 15;  // one metre a pixel
        geometry.CentreX = 1043000.0L;
        geometry.CentreY = 742000.0L;
        state.MeasuringOn = true;
    }
    void TearDown() override { test::ResetConversionStates(); }

    void Vertex(int x, int y) { MeasureVertexRelease(m, {x, y}); }
    void Final(int x, int y) { MeasureFinalRelease(m, {x, y}); }
    // An area vertex after the double-click guard has run out.
    void AreaVertex(int x, int y)
    {
        Vertex(x, y);
        MeasureClickTimerElapsed(state);
    }

    ViewGeometry geometry;
    MeasurementState state;
    ViewMeasurement view;
    RouteRecord route;
    FakeCanvas canvas{state, view};
    Measurement m{state, view, route, geometry, true, canvas};
};

TEST_F(MeasurementTest, TwoPointLineEndsAtTheSecondVertexWithLengthAndBearing)
{
    Vertex(100, 100);
    EXPECT_EQ(view.Clicks, 1);
    EXPECT_TRUE(state.RubberBandOn);
    EXPECT_EQ(canvas.blanks, 1);
    Vertex(100 + 300, 100);  // 300 m due "east" on the picture
    EXPECT_EQ(view.Clicks, 0);
    EXPECT_TRUE(view.Drawn);
    EXPECT_FALSE(state.RubberBandOn);
    EXPECT_EQ(route.Count, 2);
    EXPECT_EQ(route.Leg[1], 300.0L);
    EXPECT_EQ(canvas.result.field1, "300");
    EXPECT_EQ(canvas.result.unit1, "m");
    EXPECT_EQ(canvas.result.full, "celková vzdálenost:\r0.300 km\r300.000 m");
    EXPECT_TRUE(canvas.result.status.starts_with(" 300 m - ")) << canvas.result.status;
    EXPECT_TRUE(canvas.profileButton);  // the terrain grid is present
    EXPECT_EQ(state.ProfileEndpoints[0], route.X[1]);
    EXPECT_EQ(state.ProfileEndpoints[3], route.Y[2]);
    EXPECT_EQ(view.DistanceText, "300");
    EXPECT_EQ(view.DirectionText, canvas.result.field2);
}

TEST_F(MeasurementTest, SamePixelTwiceIsALegOfNothingInDistanceAndIgnoredInArea)
{
    Vertex(50, 50);
    Vertex(50, 50);
    EXPECT_EQ(route.Count, 2);
    EXPECT_EQ(canvas.result.field1, "0");

    state.AreaMode = true;
    AreaVertex(10, 10);
    AreaVertex(10, 10);
    EXPECT_EQ(view.Clicks, 1);
    EXPECT_TRUE(state.SameVertexClick);
    EXPECT_TRUE(canvas.timerRunning);
    // A release within 500 ms of a vertex is the double click's, not a vertex.
    Vertex(20, 20);
    Vertex(30, 40);
    EXPECT_EQ(view.Clicks, 2);
}

TEST_F(MeasurementTest, RouteShowsLastLegAndTotalAndSwitchesToKilometresAbove10000m)
{
    state.RouteMode = true;
    Vertex(0, 0);
    Vertex(0, 1410);
    Vertex(0, 1530);
    ASSERT_EQ(canvas.running.size(), 2u);
    EXPECT_EQ(canvas.running[0].status, " 1410 m");
    EXPECT_EQ(canvas.running[1].status, " 120 / 1530 m");
    EXPECT_EQ(canvas.running[1].field1, "120 / 1530");
    Final(0, 10000);
    EXPECT_EQ(route.Count, 4);
    EXPECT_EQ(canvas.result.status, " 8470 / 10000 m");  // exactly 10 000 m is still metres
    EXPECT_TRUE(canvas.result.field2.empty());           // a route has no bearing

    const struct {
        long double leg, total;
        int vertices;
        const char* user;
        const char* trans;
        const char* unit;
    } cases[] = {
        {0.0L, 10000.0L, 2, "10000 m", "10000", "m"},
        {0.0L, 12345.6L, 2, "12.346 km", "12.346", "km"},
        {2345.6L, 12345.6L, 3, "2.346 / 12.346 km", "2.346 / 12.346", "km"},
        {120.0L, 1530.0L, 3, "120 / 1530 m", "120 / 1530", "m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortDistanceText(c.leg, c.total, c.vertices, true).text, c.user);
        const ShortText t = ShortDistanceText(c.leg, c.total, c.vertices, false);
        EXPECT_EQ(t.text, c.trans);
        EXPECT_EQ(t.unit, c.unit);
    }
}

TEST_F(MeasurementTest, AreaTextsInBothWindows)
{
    const struct {
        long double km2;
        const char* user;
        const char* trans;
        const char* unit;
    } cases[] = {
        {999.99e-6L, "999.99 m2  / ", "999.99", " m"},
        {2000e-6L, "0.0020 km2  / ", "0.002000", "km"},
        {1234.56L, "1234.6 km2  / ", "1234.560000", "km"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortAreaText(c.km2, true).text, c.user);
        const ShortText t = ShortAreaText(c.km2, false);
        EXPECT_EQ(t.text, c.trans);
        EXPECT_EQ(t.unit, c.unit);
    }
    EXPECT_EQ(FullAreaText(0.01L), "plocha:\r0.010000 km2\r1.0000 ha\r100.0000 arů\r2.4711 akrů\r10000.00 m2");
    EXPECT_EQ(FullPerimeterText(400.0L), "obvod plochy:\r0.400 km\r400.000 m");
}

TEST_F(MeasurementTest, AreaNeedsThreeVerticesClosesTheRingAndShowsAreaAndPerimeter)
{
    state.AreaMode = true;
    AreaVertex(0, 0);
    EXPECT_FALSE(canvas.areaButton);
    AreaVertex(100, 0);
    Final(100, 100);  // an area of two vertices plus the final one is enough
    EXPECT_EQ(route.Count, 3);
    Vertex(0, 0);  // a new one starts: the finished result is discarded
    EXPECT_EQ(canvas.discards, 2);  // the closed area's redraw, then the discard
    EXPECT_EQ(view.Clicks, 1);
    MeasureClickTimerElapsed(state);
    AreaVertex(100, 0);
    AreaVertex(100, 100);
    Final(0, 100);
    EXPECT_EQ(route.Count, 4);
    EXPECT_EQ(route.ScreenX[5], 0);  // vertex 1 again closes the ring
    EXPECT_EQ(route.Leg[4], 100.0L);
    EXPECT_EQ(canvas.closedWith, 4);
    EXPECT_EQ(canvas.result.status, " 0.0100 km2  / 400 m");
    EXPECT_EQ(canvas.result.full, FullAreaText(0.01L) + "\r\r" + FullPerimeterText(400.0L));
    EXPECT_EQ(canvas.result.field2, "400");
    EXPECT_TRUE(canvas.areaButton);
    EXPECT_FALSE(canvas.profileButton);  // no profile of an area

    // Too few: the Ctrl release on the second vertex is ignored.
    AreaVertex(0, 0);
    Final(10, 10);
    EXPECT_EQ(view.Clicks, 1);
}

TEST_F(MeasurementTest, CrossingAreaIsRefusedAndLeavesBlankResults)
{
    state.AreaMode = true;
    AreaVertex(0, 0);
    AreaVertex(100, 100);
    AreaVertex(100, 0);
    const int blanks = canvas.blanks;
    Final(0, 100);  // a bow tie
    ASSERT_EQ(canvas.refused.size(), 1u);
    EXPECT_NE(canvas.refused[0].find("Polygon není korektně definován!"), std::string::npos);
    EXPECT_EQ(canvas.blanks, blanks + 1);
    EXPECT_TRUE(canvas.areaButton);
    EXPECT_TRUE(view.Drawn);
    EXPECT_EQ(view.Clicks, 0);
}

TEST_F(MeasurementTest, TheHundredthVertexEndsTheRoute)
{
    state.RouteMode = true;
    for (int k = 0; k < 99; ++k)
        Vertex(k, k % 2);
    EXPECT_TRUE(canvas.informed.empty());
    Vertex(200, 5);
    ASSERT_EQ(canvas.informed.size(), 1u);
    EXPECT_EQ(canvas.informed[0], "Je dosažen maximální počet bodů");
    EXPECT_EQ(route.Count, kMeasureVertexLimit);
    EXPECT_EQ(view.Clicks, 0);
    EXPECT_FALSE(state.RubberBandOn);
}

TEST_F(MeasurementTest, ARefreshDuringAMeasurementDiscardsIt)
{
    state.RouteMode = true;
    Vertex(0, 0);
    Vertex(10, 0);
    ResetMeasurementOnRefresh(state, view);  // a zoom or a pan
    EXPECT_FALSE(state.RubberBandOn);
    Vertex(50, 50);
    EXPECT_EQ(view.Clicks, 1);
    EXPECT_EQ(route.Count, 1);
    EXPECT_EQ(MeasureReleaseKind(true, false, false, false), MeasureRelease::Vertex);
    EXPECT_EQ(MeasureReleaseKind(true, false, false, true), MeasureRelease::Final);
    EXPECT_EQ(MeasureReleaseKind(true, true, false, true), MeasureRelease::None);
    EXPECT_EQ(MeasureReleaseKind(false, false, false, false), MeasureRelease::None);
}

TEST_F(MeasurementTest, RubberBandErasesWhatItDrewAndKeepsTheEarlierClosingEdgeOnce)
{
    state.AreaMode = true;
    AreaVertex(0, 0);
    using S = std::vector<Segment>;
    EXPECT_EQ(MeasureBandMove(state, view, route, {5, 5}), (S{{{0, 0}, {5, 5}}}));
    EXPECT_EQ(MeasureBandMove(state, view, route, {6, 6}), (S{{{0, 0}, {5, 5}}, {{0, 0}, {6, 6}}}));
    AreaVertex(10, 0);
    // The band to the released point stays as the edge; the first movement draws only the band.
    EXPECT_EQ(MeasureBandMove(state, view, route, {10, 5}), (S{{{10, 0}, {10, 5}}}));
    // From then on the band and the closing edge follow the pointer.
    EXPECT_EQ(MeasureBandMove(state, view, route, {10, 6}),
              (S{{{10, 0}, {10, 5}}, {{10, 0}, {10, 6}}, {{10, 6}, {0, 0}}}));
    EXPECT_EQ(MeasureBandMove(state, view, route, {10, 7}),
              (S{{{10, 6}, {0, 0}}, {{10, 0}, {10, 6}}, {{10, 0}, {10, 7}}, {{10, 7}, {0, 0}}}));
}

// The plane results against the geodesic on the ellipsoid.  The vertices
// (pixels at the zoom named, view centre X 1043000, Y 742000 at pixel 400, 300)
// went through
//   cs2cs -f "%.10f" EPSG:5514 EPSG:4258          (input: −Y −X)
// and then
//   GeodSolve -i -p 6                             (lat1 lon1 lat2 lon2 -> azi1 azi2 s12)
//   Planimeter -p 6                               (lat lon per vertex -> perimeter area)
// 1.2 km line, zoom 13: (250, 400) -> (490, 220): azi1 45.297611, s12 1200.111018 m.
// Route, zoom 10: (50, 550) (300, 480) (420, 250) (600, 320) (750, 60):
//   s12 8308.477314 + 8302.293324 + 6180.790977 + 9606.177608 = 32397.739223 m.
// Area, zoom 12: (300, 200) (520, 230) (500, 420) (280, 380): 2650090.2 m², perimeter 6543.007234 m.
// The plane results differ by the Křovák scale only (below 2e-4 of a length, 4e-4 of an area).
TEST_F(MeasurementTest, AgreesWithTheGeodesicUpToTheProjectionScale)
{
    geometry.Zoom = 13;
    Vertex(250, 400);
    Vertex(490, 220);
    EXPECT_NEAR(view.Total / 1200.111018L, 1.0L, 2e-4L);
    const Bearing bearing = BearingOfLine(route.X[1], route.Y[1], route.X[2], route.Y[2]);
    EXPECT_EQ(bearing.azimuth, 45);
    EXPECT_EQ(bearing.compass, "SV");
    // The line shows the bearing back from its second vertex (azi2 + 180).
    EXPECT_EQ(canvas.result.status, " 1200 m - JZ / 225°");
    EXPECT_EQ(canvas.result.field2, "JZ / 225");

    geometry.Zoom = 10;
    state.RouteMode = true;
    for (PixelPoint p : {PixelPoint{50, 550}, PixelPoint{300, 480}, PixelPoint{420, 250}, PixelPoint{600, 320}})
        Vertex(p.x, p.y);
    Final(750, 60);
    EXPECT_EQ(route.Count, 5);
    EXPECT_NEAR(view.Total / 32397.739223L, 1.0L, 2e-4L);
    EXPECT_TRUE(canvas.result.status.ends_with(" km")) << canvas.result.status;

    geometry.Zoom = 12;
    state.AreaMode = true;
    for (PixelPoint p : {PixelPoint{300, 200}, PixelPoint{520, 230}, PixelPoint{500, 420}})
        AreaVertex(p.x, p.y);
    Final(280, 380);
    long double area = 0.0L;
    PolygonAreaKm2(route.Count, route, area);
    EXPECT_NEAR(area / 2.6500902L, 1.0L, 4e-4L);
    EXPECT_NEAR(view.Total / 6543.007234L, 1.0L, 2e-4L);
}

TEST(MeasurementBearing, FromTheFirstPointGivenToTheSecond)
{
    test::ResetConversionStates();
    // Along a meridian and a parallel near Prague (S-JTSK points of
    //   echo "50.1 14.4" | cs2cs -f "%.2f" EPSG:4258 EPSG:5514, and 50.2 14.4, 50.1 14.6; X = −second, Y = −first).
    const long double x0 = 1041424.26L, y0 = 744125.91L;  // 50.1 N 14.4 E
    const long double xn = 1030406.33L, yn = 742606.56L;  // 50.2 N 14.4 E
    const long double xe = 1043359.90L, ye = 729949.36L;  // 50.1 N 14.6 E
    const struct {
        long double x1, y1, x2, y2;
        int azimuth;
        const char* compass;
    } cases[] = {
        {x0, y0, xe, ye, 90, "V"},
        {xe, ye, x0, y0, 270, "Z"},
        {x0, y0, xn, yn, 0, "S"},
        {xn, yn, x0, y0, 180, "J"},
    };
    for (const auto& c : cases) {
        const Bearing b = BearingOfLine(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(b.azimuth, c.azimuth) << c.compass;
        EXPECT_EQ(b.compass, c.compass);
    }
    test::ResetConversionStates();
}

// A measured line shows the bearing from its second vertex back to the
// first: drawn due east it reads "Z" / 270°, due north "J" / 180°.
TEST(MeasurementBearing, MeasuredLineReadsFromItsSecondVertexBack)
{
    test::ResetConversionStates();
    const long double x0 = 1041424.26L, y0 = 744125.91L;  // 50.1 N 14.4 E
    const long double xn = 1030406.33L, yn = 742606.56L;  // 50.2 N 14.4 E
    const long double xe = 1043359.90L, ye = 729949.36L;  // 50.1 N 14.6 E
    const struct {
        long double x2, y2;
        int azimuth;
        const char* compass;
    } cases[] = {{xe, ye, 270, "Z"}, {xn, yn, 180, "J"}};
    for (const auto& c : cases) {
        RouteRecord line;
        line.Count = 2;
        line.X[1] = x0;
        line.Y[1] = y0;
        line.X[2] = c.x2;
        line.Y[2] = c.y2;
        const Bearing b = MeasuredBearing(line);
        EXPECT_EQ(b.azimuth, c.azimuth) << c.compass;
        EXPECT_EQ(b.compass, c.compass);
    }
    test::ResetConversionStates();
}

} // namespace
} // namespace zx
