/*
 * Tests the plane geometry of map-sheet quadrilaterals. It covers the three ways of reading a
 * point's Z and J inside a sheet and their inverses, the combined reading, splitting a sheet into
 * parts and quadrants, the inside test with its tolerance, and the readings stored on the set-map
 * frame. Sheets come from Sheet, and test points are placed by bilinear fractions u, v between the
 * corners. kMethods pairs each forward reading with its inverse, so each check loops over all
 * three methods.
 */
#include "sheets/set_map.h"
#include "sheets/sheet_geometry.h"
#include "sheet_test_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace zx {
namespace {

// A sheet from its corners, clockwise from the south-west, with its midpoints.
SheetQuadrilateral Sheet(PlanePoint c1, PlanePoint c2, PlanePoint c3, PlanePoint c4)
{
    SheetQuadrilateral q;
    q.C1 = c1;
    q.C2 = c2;
    q.C3 = c3;
    q.C4 = c4;
    // QuadMidpoints derives the M fields from the corners, so it must run after all four are set;
    // the edge tests read q.M1 and q.M4.
    QuadMidpoints(q);
    return q;
}

// ZM 1:200 000 sheet 12 (nodes of the state-map grid): rotated, not a rectangle.
SheetQuadrilateral RotatedSheet()
{
    // No side of this sheet is parallel to an axis, so the three methods give different readings
    // on it.
    return Sheet({827152.347L, 1074406.693L}, {816140.330L, 999206.325L}, {721838.951L, 1012255.841L},
                 {731662.295L, 1087620.699L});
}

// SMO-5 BRNO 4-7.
SheetQuadrilateral AxisParallelSheet()
{
    // The sheet is 2500 m in Y by 2000 m in X, so at 1:5000 it is 500 mm by 400 mm. Y falls
    // eastward and X falls northward: C1 has the larger Y and the larger X.
    return Sheet({587500.0L, 1176000.0L}, {587500.0L, 1174000.0L}, {585000.0L, 1174000.0L}, {585000.0L, 1176000.0L});
}

// A forward function writes (Z, J) from (quad, scale, Y, X); an inverse writes (Y, X) from (quad,
// scale, Z, J).
struct Method {
    const char* name;
    void (*forward)(long double&, long double&, const SheetQuadrilateral&, long double, long double, long double);
    void (*inverse)(long double&, long double&, const SheetQuadrilateral&, long double, long double, long double);
};

const Method kMethods[] = {
    {"one perpendicular", ZJOnePerpendicular, PointFromOnePerpendicular},
    {"two perpendiculars", ZJTwoPerpendiculars, PointFromSecondSides},
    {"rhomboid", ZJRhomboid, PointFromRhomboid},
};

TEST(SheetGeometry, EachInverseGivesBackThePointOfItsReadings)
{
    struct Case {
        SheetQuadrilateral quad;
        long double s;
        long double u, v;  // position as fractions from the south-west corner eastward and northward
    };
    const Case cases[] = {
        {RotatedSheet(), 200000, 0.5L, 0.5L},   {RotatedSheet(), 200000, 0.01L, 0.98L},
        {RotatedSheet(), 200000, 0.97L, 0.03L}, {RotatedSheet(), 200000, -0.05L, 0.4L},  // west of the sheet
        {AxisParallelSheet(), 5000, 0.3L, 0.7L}, {AxisParallelSheet(), 5000, 1.0L, 1.0L},
    };
    for (const Case& c : cases) {
        const SheetQuadrilateral& q = c.quad;
        // A point by the bilinear position inside the quadrilateral.
        const long double sy = q.C1.Y + c.u * (q.C4.Y - q.C1.Y), sx = q.C1.X + c.u * (q.C4.X - q.C1.X);
        // sy, sx lie at fraction u along the south side C1–C4 and ny, nx at u along the north side
        // C2–C3. For u = v = 0.5 on the axis-parallel sheet this gives the centre (586250,
        // 1175000).
        const long double ny = q.C2.Y + c.u * (q.C3.Y - q.C2.Y), nx = q.C2.X + c.u * (q.C3.X - q.C2.X);
        const long double Y = sy + c.v * (ny - sy), X = sx + c.v * (nx - sx);
        for (const Method& m : kMethods) {
            SCOPED_TRACE(m.name);
            long double Z, J, backY, backX;
            m.forward(Z, J, q, c.s, Y, X);
            m.inverse(backY, backX, q, c.s, Z, J);
            // The tolerance is a micrometre in coordinate units. It also holds for the case west
            // of the sheet and for the corner at u = v = 1.
            EXPECT_NEAR(backY, Y, 1e-6L);
            EXPECT_NEAR(backX, X, 1e-6L);
        }
    }
}

// The three readings taken at once are those of the three methods one by
// one, to the last bit, on rotated, axis-parallel and vertical-sided sheets
// and for points inside, on the edges and outside.
TEST(SheetGeometry, AllMethodsAtOnceReadWhatEachMethodReads)
{
    // The west side is parallel to the X axis (both points have Y = 741000), while the other sides
    // are slightly skewed.
    const SheetQuadrilateral verticalWest =
        Sheet({741000.0L, 1046000.0L}, {741000.0L, 1044000.0L}, {738512.25L, 1043987.5L}, {738493.125L, 1046020.75L});
    const SheetQuadrilateral sheets[] = {RotatedSheet(), AxisParallelSheet(), verticalWest};
    // A fixed seed makes the random points the same on every run.
    std::mt19937 random(2511);
    // Fractions from -0.2 to 1.2 put points up to a fifth of the sheet beyond each side.
    std::uniform_real_distribution<long double> fraction(-0.2L, 1.2L);
    for (const SheetQuadrilateral& q : sheets) {
        for (int i = 0; i < 200; ++i) {
            // Corners and edges exactly, then points in and around the sheet.
            const long double u = i < 9 ? (i % 3) / 2.0L : fraction(random);
            const long double v = i < 9 ? (i / 3) / 2.0L : fraction(random);
            const long double sy = q.C1.Y + u * (q.C4.Y - q.C1.Y), sx = q.C1.X + u * (q.C4.X - q.C1.X);
            const long double ny = q.C2.Y + u * (q.C3.Y - q.C2.Y), nx = q.C2.X + u * (q.C3.X - q.C2.X);
            const long double Y = sy + v * (ny - sy), X = sx + v * (nx - sx);
            const long double s = i % 2 ? 5000.0L : 50000.0L;
            const ZJReadings all = ZJAllMethods(q, s, Y, X);
            long double z[3], j[3];
            for (int m = 0; m < 3; ++m)
                kMethods[m].forward(z[m], j[m], q, s, Y, X);
            SCOPED_TRACE(testing::Message() << static_cast<double>(Y) << " " << static_cast<double>(X));
            // Exact equality, not a tolerance: the combined call must give the same bits as each
            // method on its own.
            EXPECT_EQ(all.Z1, z[0]);
            EXPECT_EQ(all.J1, j[0]);
            EXPECT_EQ(all.Z2, z[1]);
            EXPECT_EQ(all.J2, j[1]);
            EXPECT_EQ(all.ZK, z[2]);
            EXPECT_EQ(all.JK, j[2]);
        }
    }
}

TEST(SheetGeometry, OnAnAxisParallelSheetAllMethodsReadTheCoordinateDifferences)
{
    const SheetQuadrilateral q = AxisParallelSheet();
    const long double Y = 586300.0L, X = 1174700.0L;
    for (const Method& m : kMethods) {
        SCOPED_TRACE(m.name);
        long double Z, J;
        m.forward(Z, J, q, 5000, Y, X);
        // At 1:5000 one millimetre is 5 m. So Z = (587500 − 586300) / 5 = 240 and J = (1176000 −
        // 1174700) / 5 = 260.
        EXPECT_NEAR(Z, (587500.0L - Y) / 5.0L, 1e-9L);
        EXPECT_NEAR(J, (1176000.0L - X) / 5.0L, 1e-9L);
    }
}

TEST(SheetGeometry, EdgesAndTheOutsideGiveZeroAndNegativeReadings)
{
    for (const SheetQuadrilateral& q : {RotatedSheet(), AxisParallelSheet()}) {
        // The oblique sheet is recognised by comparing the quadrilateral with RotatedSheet.
        const bool oblique = q == RotatedSheet();
        for (const Method& m : kMethods) {
            SCOPED_TRACE(m.name);
            long double Z, J;
            m.forward(Z, J, q, 10000, q.M1.Y, q.M1.X);  // middle of the west side
            // One perpendicular measures Z along the south side, so on an
            // oblique sheet the west side is not its zero line.
            if (!oblique || m.forward != ZJOnePerpendicular) {
                EXPECT_NEAR(Z, 0.0L, 1e-9L);
            }
            // The middle of the west side is half a side north of the south side, so J is positive
            // there.
            EXPECT_GT(J, 0.0L);
            m.forward(Z, J, q, 10000, q.M4.Y, q.M4.X);  // middle of the south side
            EXPECT_NEAR(J, 0.0L, 1e-9L);
            EXPECT_GT(Z, 0.0L);
            // Y grows westward on these sheets, so adding 5 m to Y moves the point west.
            m.forward(Z, J, q, 10000, q.C1.Y + 5.0L, q.M1.X);  // 5 m west of the south-west corner
            EXPECT_LT(Z, 0.0L);
        }
    }
}

TEST(SheetGeometry, FirstSidesMeasureZFromTheEastSide)
{
    const SheetQuadrilateral q = AxisParallelSheet();
    long double Y, X;
    // On the axis-parallel sheet at 1:5000, 100 mm is 500 m west of the east side (Y = 585000) and
    // 50 mm is 250 m north of the south side.
    PointFromFirstSides(Y, X, q, 5000, 100.0L, 50.0L);
    EXPECT_NEAR(Y, 585000.0L + 500.0L, 1e-9L);
    EXPECT_NEAR(X, 1176000.0L - 250.0L, 1e-9L);

    // On a rotated sheet the result lies 100 mm from the east side.
    const SheetQuadrilateral r = RotatedSheet();
    PointFromFirstSides(Y, X, r, 200000, 100.0L, 120.0L);
    // At 1:200 000, 100 mm is 20000 m and 120 mm is 24000 m. The signed distance from the east
    // side comes out negative for this point, hence the minus.
    EXPECT_NEAR(-SignedLineDistance(r.C4, r.C3, Y, X), 20000.0L, 1e-6L);
    EXPECT_NEAR(SignedLineDistance(r.C1, r.C4, Y, X), 24000.0L, 1e-6L);
}

TEST(SheetGeometry, HalvingAndQuadrantsGiveTheSameQuadrilateral)
{
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        SheetQuadrilateral halved = RotatedSheet(), quadrant = RotatedSheet();
        // Halving into 2 × 2 parts must give the same part k as quadrant k.
        SubdivideQuad(halved, 2, k);
        QuadQuadrant(quadrant, k);
        for (auto [a, b] : {std::pair{halved.C1, quadrant.C1}, std::pair{halved.C2, quadrant.C2},
                            std::pair{halved.C3, quadrant.C3}, std::pair{halved.C4, quadrant.C4}}) {
            EXPECT_NEAR(a.Y, b.Y, 1e-6L);
            EXPECT_NEAR(a.X, b.X, 1e-6L);
        }
    }
    SheetQuadrilateral unchanged = RotatedSheet();
    // A quadrant number outside 1 to 4 leaves the sheet unchanged.
    QuadQuadrant(unchanged, 5);
    EXPECT_EQ(unchanged, RotatedSheet());
}

TEST(SheetGeometry, PartsAreNumberedRowByRowFromTheNorthWest)
{
    const SheetQuadrilateral whole = AxisParallelSheet();
    struct Case {
        int k;
        PlanePoint nw;
    } const cases[] = {{1, {587500, 1174000}}, {5, {585500, 1174000}}, {6, {587500, 1174400}},
                       {25, {585500, 1175600}}};
    for (const Case& c : cases) {
        SheetQuadrilateral q = whole;
        SubdivideQuad(q, 5, c.k);
        EXPECT_EQ(q.C2, c.nw) << c.k;
        EXPECT_EQ(q.C4, (PlanePoint{c.nw.Y - 500, c.nw.X + 400})) << c.k;
    }
}

TEST(SheetGeometry, InsideTestKeepsItsTolerance)
{
    const SheetQuadrilateral q = AxisParallelSheet();
    // With a tolerance of 0.01, 0.009 beyond the west side is still inside, but 0.02 beyond is
    // not.
    EXPECT_TRUE(QuadContains(q, 587500.009L, 1175000.0L, 0.01L));
    EXPECT_FALSE(QuadContains(q, 587500.02L, 1175000.0L, 0.01L));
    // The north side is at X = 1174000, so 0.005 north of it is still inside.
    EXPECT_TRUE(QuadContains(q, 586000.0L, 1173999.995L, 0.01L));
    EXPECT_FALSE(QuadContains(q, 586000.0L, 1176000.5L, 0.01L));
}

class SetMapTest : public test::SheetStateTest {};

TEST_F(SetMapTest, ReadingsOnTheSetMapAndItsShownLabel)
{
    FixMapRec& map = sheetState.SetMapFrame;
    map.Label = "BRNO 4-7";
    map.Scale = 5000;
    map.Frame = AxisParallelSheet();
    // ComputeMapZJ takes X first, then Y. This is the point of the axis-parallel test, so all
    // three Z readings are 240 and J is 260.
    ComputeMapZJ(1174700.0L, 586300.0L);
    EXPECT_NEAR(map.Z1, 240.0L, 1e-9L);
    EXPECT_NEAR(map.Z2, 240.0L, 1e-9L);
    EXPECT_NEAR(map.ZK, 240.0L, 1e-9L);
    EXPECT_NEAR(map.J, 260.0L, 1e-9L);
    // With no other state set, the shown label is the label as given.
    EXPECT_EQ(map.ShownLabel, "BRNO 4-7");
}

} // namespace
} // namespace zx
