// The point from map readings: the four orientations and three methods on
// rectangular and curved frames, SMO, triangulation and TOPO sheets, reduced
// kilometre coordinates, and the whole conversion through the core's entry.

#include "core/conversion_entries.h"
#include "core/conversion_seams.h"
#include "core/conversion_state.h"
#include "core/s42_plane.h"
#include "core/settings.h"
#include "sheets/designation_parser.h"
#include "sheets/map_readings.h"
#include "sheets/sheet_catalogue.h"
#include "sheets/sheet_geometry.h"
#include "sheets/sheet_state.h"
#include "sheets/topo_sheets.h"
#include "tests/sheets/designation_test_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zx::test {
namespace {

constexpr long double kMm = 0.001L;  // one millimetre on the ground, in metres

PlanePoint Locate(long double Z, long double J, int orientation, int method)
{
    designationState.ReadingZ = Z;
    designationState.ReadingJ = J;
    designationState.WorkOrientation = orientation;
    designationState.WorkMethod = method;
    MapReadingsToJtsk();
    return {mapReadingsState.MapPointY, mapReadingsState.MapPointX};
}

SheetQuadrilateral Rectangle(PlanePoint c1, long double width, long double height, long double angle)
{
    // Width eastward (decreasing Y) and height northward (decreasing X), turned by `angle`.
    const long double c = std::cos(angle), s = std::sin(angle);
    auto at = [&](long double east, long double north) {
        return PlanePoint{c1.Y - east * c + north * s, c1.X - north * c - east * s};
    };
    SheetQuadrilateral q;
    q.C1 = c1;
    q.C2 = at(0.0L, height);
    q.C3 = at(width, height);
    q.C4 = at(width, 0.0L);
    return q;
}

// The same point read from each pair of edges, by each method, on an
// axis-parallel and on a turned rectangle (a cadastral sheet).
TEST_F(DesignationTest, FourOrientationsThreeMethodsOnRectangles)
{
    const long double W = 400.0L, H = 500.0L, Z = 123.4L, J = 321.0L;  // mm at 1:2880
    // Sheets of the republic turn so that their south side runs south-eastward.
    for (long double angle : {0.0L, -0.3L, -0.02L}) {
        sheetState.SheetKind = 15;
        sheetState.SheetQuad = Rectangle({700000.0L, 1100000.0L}, W * 2.88L, H * 2.88L, angle);
        const PlanePoint expected = Locate(Z, J, 1, 2);
        const long double readings[4][2] = {{Z, J}, {Z, H - J}, {W - Z, H - J}, {W - Z, J}};
        for (int method = 1; method <= 3; ++method) {
            for (int orientation = 1; orientation <= 4; ++orientation) {
                const PlanePoint p = Locate(readings[orientation - 1][0], readings[orientation - 1][1], orientation,
                                            method);
                EXPECT_NEAR(p.Y, expected.Y, kMm) << angle << " method " << method << " orientation " << orientation;
                EXPECT_NEAR(p.X, expected.X, kMm) << angle << " method " << method << " orientation " << orientation;
            }
        }
    }
}

// On a sheet that is no rectangle the readings from the north and east
// edges are taken along the sheet's own sides.
TEST_F(DesignationTest, OrientationsOnATrapezoid)
{
    designationState.SheetDesignation = "35-44-25";  // an eastern ZM sheet: its west side leans outward
    ASSERT_TRUE(ParseMapSheetName());
    int code = 0;
    ASSERT_TRUE(LocateMapSheetPoint(code));
    const SheetQuadrilateral q = sheetState.SheetQuad;
    const long double s = 10000.0L;
    const PlanePoint point{(q.C1.Y + 2 * q.C3.Y) / 3, (2 * q.C1.X + q.C3.X) / 3};
    long double Z1, J1, Z2, J2;
    ZJOnePerpendicular(Z1, J1, q, s, point.Y, point.X);
    ZJTwoPerpendiculars(Z2, J2, q, s, point.Y, point.X);
    // From the north edge: the distance from the north side; from the east edge: from the east side.
    const long double fromNorth = -SignedLineDistance(q.C2, q.C3, point.Y, point.X) / s * 1000.0L;
    const long double fromEast = -SignedLineDistance(q.C4, q.C3, point.Y, point.X) / s * 1000.0L;
    long double cornerZ, cornerJ;
    ZJOnePerpendicular(cornerZ, cornerJ, q, s, q.C2.Y, q.C2.X);  // the north-west corner along the south side
    ASSERT_LT(cornerZ, -1.0L);

    const struct {
        long double Z, J;
        int Orientation, Method;
    } readings[] = {
        {Z2, fromNorth, 2, 2},
        {fromEast, J2, 4, 2},
        {fromEast, fromNorth, 3, 2},
        {Z1 - cornerZ, fromNorth, 2, 1},   // one perpendicular from the north-west corner
        {DistanceMm(q.C1, q.C4, s) - Z1, J1, 4, 1},
    };
    for (const auto& r : readings) {
        const PlanePoint p = Locate(r.Z, r.J, r.Orientation, r.Method);
        EXPECT_NEAR(p.Y, point.Y, kMm) << r.Orientation << " " << r.Method;
        EXPECT_NEAR(p.X, point.X, kMm) << r.Orientation << " " << r.Method;
    }
}

TEST_F(DesignationTest, SmoSheetFromTheEastAndNorthEdges)
{
    designationState.SheetDesignation = "BRNO 4-7";
    ASSERT_TRUE(ParseMapSheetName());
    int code = 0;
    designationState.ReadingZ = 100.0L;
    designationState.ReadingJ = 50.0L;
    designationState.WorkOrientation = 3;
    ASSERT_TRUE(LocateMapSheetPoint(code));
    const PlanePoint fromNorthEast{mapReadingsState.MapPointY, mapReadingsState.MapPointX};
    // The same as Z 400, J 350 from the west and south edges: 1 km east and 1.4 km north of the corner.
    const PlanePoint expected = Locate(400.0L, 350.0L, 1, 1);
    EXPECT_NEAR(fromNorthEast.Y, expected.Y, 1e-9L);
    EXPECT_NEAR(fromNorthEast.X, expected.X, 1e-9L);
    EXPECT_NEAR(expected.Y, sheetState.SheetQuad.C1.Y - 2000.0L, 1e-9L);
    EXPECT_NEAR(expected.X, sheetState.SheetQuad.C1.X - 1750.0L, 1e-9L);
}

// A batch designation in the other naming is read in that table, and the
// table of the setting is active again for the point's sheets.
TEST_F(DesignationTest, BatchSmoSheetOfTheOtherTownTable)
{
    flags.BatchRunning = true;
    designationState.SheetDesignation = "IĹAVA 3-4";  // federal name of BRUMOV - BYLNICE (1180/475 km)
    designationState.ReadingZ = 0.0L;
    designationState.ReadingJ = 0.0L;
    ASSERT_TRUE(ParseMapSheetName());
    int code = 0;
    ASSERT_TRUE(LocateMapSheetPoint(code));
    EXPECT_NEAR(mapReadingsState.MapPointY, 475000.0L + 2500.0L * 4, 1e-9L);
    EXPECT_NEAR(mapReadingsState.MapPointX, 1180000.0L + 2000.0L * 5, 1e-9L);
    EXPECT_EQ(sheetState.SmoTownNames[13], "BRUMOV - BYLNICE");
}

TEST_F(DesignationTest, TriangulationReadings)
{
    struct Case {
        const char* Designation;
        long double Z, J;
        int Orientation;
        long double DY, DX;  // from the south-west corner
    };
    const Case cases[] = {
        {"T-621.25-1101.00", 625.0L, 500.0L, 1, -1250.0L, -1000.0L},  // the north-east corner
        {"T-621.25-1101.00", 0.0L, 0.0L, 3, -1250.0L, -1000.0L},
        {"T-620-1100", 500.0L, 500.0L, 1, -10000.0L, -10000.0L},
        {"T-620-1100", 100.0L, 200.0L, 2, -2000.0L, -6000.0L},
        {"T-DCCC-MC", 100.0L, 200.0L, 4, -40000.0L, -20000.0L},
        {"T-0512", 250.0L, 250.0L, 1, -5000.0L, -5000.0L},
        {"T-621.5625-1100.2500", 625.0L, 0.0L, 1, -312.5L, 0.0L},
    };
    for (const Case& c : cases) {
        designationState.SheetDesignation = c.Designation;
        ASSERT_TRUE(ParseMapSheetName()) << c.Designation;
        designationState.ReadingZ = c.Z;
        designationState.ReadingJ = c.J;
        designationState.WorkOrientation = c.Orientation;
        int code = 0;
        ASSERT_TRUE(LocateMapSheetPoint(code));
        EXPECT_NEAR(mapReadingsState.MapPointY, designationState.TriangulationFrameY + c.DY, 1e-9L) << c.Designation;
        EXPECT_NEAR(mapReadingsState.MapPointX, designationState.TriangulationFrameX + c.DX, 1e-9L) << c.Designation;
    }
}

// J of a TOPO sheet is read from its curved south edge: J = 0 lies on the
// curve, not on the chord between the corners.
TEST_F(DesignationTest, TopoReadingsFollowTheCurvedSouthEdge)
{
    designationState.SheetDesignation = "M-33-71-A";
    ASSERT_TRUE(ParseMapSheetName());
    int code = 0;
    ASSERT_TRUE(LocateMapSheetPoint(code));
    const int n = settings.TopoInterpolationSegments;
    const long double B = DistanceMm(sheetState.SheetQuad.C1, sheetState.SheetQuad.C4, 50000.0L);
    const TopoEdgePoint& middle = topoState.TopoSouthEdgeProfile[n / 2];
    ASSERT_GT(middle.DistanceM, 1.0L);  // the curve bulges away from the chord
    for (int method = 1; method <= 3; ++method) {
        const PlanePoint p = Locate(B / 2.0L, 0.0L, 1, method);
        EXPECT_NEAR(p.Y, middle.Y, 0.1L) << method;
        EXPECT_NEAR(p.X, middle.X, 0.1L) << method;
    }
    // At the corners the curve meets the chord: no correction.
    const PlanePoint corner = Locate(B, 0.0L, 1, 1);
    EXPECT_NEAR(corner.Y, sheetState.SheetQuad.C4.Y, kMm);
    EXPECT_NEAR(corner.X, sheetState.SheetQuad.C4.X, kMm);
}

TEST_F(DesignationTest, ReducedKilometres)
{
    SheetQuadrilateral gk;
    gk.C1 = {3498000.0L, 5540000.0L};  // easting in the Y slot, northing in X
    gk.C4 = {3524000.0L, 5541000.0L};
    gk.C2 = {3498500.0L, 5598000.0L};
    gk.C3 = {3524500.0L, 5599000.0L};
    struct Case {
        long double Z, J;
        bool OnSheet;
        long double GkY, GkX;
    };
    const Case cases[] = {
        {98.7L, 45.0L, true, 3498700.0L, 5545000.0L},  // western 100 km square
        {12.0L, 45.0L, true, 3512000.0L, 5545000.0L},  // eastern square
        {24.0L, 98.0L, true, 3524000.0L, 5598000.0L},
        {60.0L, 45.0L, false, 0.0L, 0.0L},
        {12.0L, 39.0L, false, 0.0L, 0.0L},
        {12.0L, 98.5L, false, 0.0L, 0.0L},
    };
    for (const Case& c : cases) {
        long double x = 0.0L, y = 0.0L;
        ASSERT_EQ(ReducedKmToGaussKruger(x, y, gk, c.Z, c.J), c.OnSheet) << c.Z << " " << c.J;
        if (c.OnSheet) {
            EXPECT_NEAR(y, c.GkY, 1e-6L);
            EXPECT_NEAR(x, c.GkX, 1e-6L);
        }
    }
    // A sheet across a 100 km line of the northing.
    gk.C1.X = 5590000.0L;
    gk.C2.X = 5648000.0L;
    long double x = 0.0L, y = 0.0L;
    ASSERT_TRUE(ReducedKmToGaussKruger(x, y, gk, 12.0L, 30.0L));
    EXPECT_NEAR(x, 5630000.0L, 1e-6L);
    ASSERT_TRUE(ReducedKmToGaussKruger(x, y, gk, 12.0L, 95.0L));
    EXPECT_NEAR(x, 5595000.0L, 1e-6L);
    EXPECT_FALSE(ReducedKmToGaussKruger(x, y, gk, 12.0L, 60.0L));
}

// The whole road through the core's entry once the sheet code is installed.
class MapSheetEntryTest : public DesignationTest {
protected:
    bool Convert(const std::string& designation, long double Z, long double J, int orientation = 1, int method = 1)
    {
        return ConvertFromMapSheet(designation, false, orientation, Z, J, 450.0L, method, sheets, X, Y, code);
    }
    SheetListArray sheets;
    long double X = 0.0L, Y = 0.0L;
    int code = -1;
};

TEST_F(MapSheetEntryTest, NotInstalledThenInstalled)
{
    EXPECT_FALSE(Convert("BRNO 4-7", 250.0L, 200.0L));
    EXPECT_EQ(code, kMapSheetUnavailableCode);

    InstallMapSheetConversion();
    ASSERT_TRUE(Convert("BRNO 4-7", 250.0L, 200.0L)) << code;
    EXPECT_EQ(code, 0);
    EXPECT_NEAR(Y, 575000.0L + 2500.0L * 4 + 1250.0L, 1e-6L);  // the sheet's centre
    EXPECT_NEAR(X, 1160000.0L + 2000.0L * 7 + 1000.0L, 1e-6L);
    EXPECT_EQ(conversion.InputSystemCode, 11);
    ASSERT_GE(sheets[6].Count, 1);
    EXPECT_EQ(sheets[6].Names[1], "BRNO 4-7");
    EXPECT_EQ(sheets[10].Names[1], "BRNO 4-7/2");
}

TEST_F(MapSheetEntryTest, InputSystemCodes)
{
    InstallMapSheetConversion();
    const std::pair<const char*, int> codes[] = {
        {"24-23-17", 5}, {"T-620-1100", 24}, {"BRNO 4-7/2/3-5", 22}, {"BRNO", 6}, {"M-33-71-A", 7},
    };
    for (auto [designation, systemCode] : codes) {
        ASSERT_TRUE(Convert(designation, 100.0L, 100.0L)) << designation << " code " << code;
        EXPECT_EQ(conversion.InputSystemCode, systemCode) << designation;
    }
    ASSERT_TRUE(ConvertFromMapSheet("M-33-071-A", true, 1, 100.0L, 100.0L, 450.0L, 1, sheets, X, Y, code)) << code;
    EXPECT_EQ(conversion.InputSystemCode, 47);
}

TEST_F(MapSheetEntryTest, Refusals)
{
    InstallMapSheetConversion();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    struct Case {
        const char* Designation;
        long double Z, J;
        int Orientation, Method;
        int Code;
    };
    const Case cases[] = {
        {"XYZ 1-2", 0.0L, 0.0L, 1, 1, 4},
        {"BRNO 4-", 0.0L, 0.0L, 1, 1, 5},
        {"12-14-0512", 0.0L, 0.0L, 1, 1, 3},
        {"BRNO 4-7", 1000.01L, 0.0L, 1, 1, 14},      // beyond the options' limits
        {"BRNO 4-7", nan, 0.0L, 1, 1, 11},
        {"BRNO 4-7", 0.0L, inf, 1, 1, 11},
        {"BRNO 4-7", 0.0L, 0.0L, 5, 1, 11},          // no such orientation
        {"BRNO 4-7", 0.0L, 0.0L, 1, 0, 11},          // no such method
        {"G-VS-XII-12-01", 10.0L, 10.0L, 1, 1, 9},   // the program has no corners of the sheet
        {"01", -500.0L, 800.0L, 1, 1, 7},            // the point lies on no sheet
    };
    for (const Case& c : cases) {
        sheets[6].Count = 3;
        EXPECT_FALSE(Convert(c.Designation, c.Z, c.J, c.Orientation, c.Method)) << c.Designation;
        EXPECT_EQ(code, c.Code) << c.Designation;
        EXPECT_EQ(sheets[6].Count, 0) << c.Designation;
    }
    // Without the limit check the same readings give a point.
    settings.CheckMapLimits = false;
    EXPECT_TRUE(Convert("BRNO 4-7", 1000.01L, 0.0L)) << code;
}

TEST_F(MapSheetEntryTest, ReducedKilometresOffTheSheet)
{
    InstallMapSheetConversion();
    topoState.ReducedKmInput = true;
    ASSERT_TRUE(Parse("M-33-71-A"));
    TopoS42SheetCorners();  // Gauss–Krüger metres in reduced-km mode
    const SheetQuadrilateral gk = sheetState.SheetQuad;
    const long double easting = (gk.C1.Y + gk.C4.Y) / 2.0L, northing = (gk.C1.X + gk.C2.X) / 2.0L;
    const long double Z = std::fmod(easting / 1000.0L, 100.0L), J = std::fmod(northing / 1000.0L, 100.0L);

    ASSERT_TRUE(Convert("M-33-71-A", Z, J)) << code;
    long double expectedX, expectedY;
    S42GkToJtsk(expectedX, expectedY, northing, easting);
    EXPECT_NEAR(X, expectedX, kMm);
    EXPECT_NEAR(Y, expectedY, kMm);
    EXPECT_GT(sheets[7].Count, 0);

    EXPECT_FALSE(Convert("M-33-71-A", std::fmod(Z + 50.0L, 100.0L), J));
    EXPECT_EQ(code, kCodeReducedKmOffSheet);
    // Reduced readings are not held to the options' map limits.
    settings.MapLimitMaxZ = 1.0L;
    EXPECT_TRUE(Convert("M-33-71-A", Z, J)) << code;
}

} // namespace
} // namespace zx::test
