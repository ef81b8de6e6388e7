// Over points spread across the republic: every sheet the finder names holds
// the point, and the readings stored with it lead back to the point.

#include "sheets/sheet_finder.h"
#include "sheets/sheet_geometry.h"
#include "sheet_test_fixture.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace zx {
namespace {

// The series this finder builds, with the scale their readings are at.
struct Series {
    int kind;
    long double scale;
};
constexpr Series kSeries[] = {
    {1, 200000}, {2, 100000}, {3, 50000}, {4, 25000}, {5, 10000}, {6, 5000},  {10, 2000},  {11, 1000},  {12, 500},
    {13, 250},   {14, 200},   {22, 50000}, {23, 100000}, {24, 20000}, {25, 2000}, {26, 1000}, {27, 500}, {28, 20000},
};

SheetQuadrilateral SlotQuad(const reclist& e, int i)
{
    SheetQuadrilateral q;
    q.C1 = {e.C1Y[i], e.C1X[i]};
    q.C2 = {e.C2Y[i], e.C2X[i]};
    q.C3 = {e.C3Y[i], e.C3X[i]};
    q.C4 = {e.C4Y[i], e.C4X[i]};
    return q;
}

std::vector<PlanePoint> PointsInTheRepublic()
{
    std::vector<PlanePoint> points = {
        {587500.0L, 1176000.0L},        // common corner of four SMO-5 sheets
        {731662.295L, 1087620.699L},    // common corner of four ZM 1:200 000 sheets
        {575000.0L, 1165000.0L},        // between two SMO town blocks
        {700000.0L, 1050000.0L},        // corner of four TL 1:100 000 sheets
        {905892.0L, 1002642.0L},        // in a ZM 1:10 000 edge sheet
    };
    std::mt19937 random(20061);
    std::uniform_real_distribution<long double> y(430000.0L, 905000.0L), x(935000.0L, 1230000.0L);
    // The SMO-5 blocks cover the republic: a point in none of them is outside.
    for (int attempt = 0; attempt < 5000 && points.size() < 400; ++attempt) {
        const PlanePoint p{y(random), x(random)};
        test::SheetStateTest::Reset();
        FindMapSheets(p.X, p.Y);
        if (conversion.SheetListWork[6].Count > 0)
            points.push_back(p);
    }
    return points;
}

class SheetFinderProperty : public test::SheetStateTest {};

TEST_F(SheetFinderProperty, NamedSheetsHoldThePointAndTheirReadingsLeadBack)
{
    const std::vector<PlanePoint> points = PointsInTheRepublic();
    ASSERT_GE(points.size(), 300u);
    int sheetsChecked = 0;
    for (const PlanePoint& p : points) {
        Reset();
        FindMapSheets(p.X, p.Y);
        for (const Series& s : kSeries) {
            const reclist& e = conversion.SheetListWork[s.kind];
            ASSERT_LE(e.Count, kMaxSheetsPerKind);
            for (int i = 1; i <= e.Count; ++i) {
                SCOPED_TRACE(::testing::Message() << "kind " << s.kind << " " << e.Names[i] << " at Y "
                                                  << static_cast<double>(p.Y) << " X " << static_cast<double>(p.X));
                const SheetQuadrilateral q = SlotQuad(e, i);
                // An edge sheet carries the frame of the sheet that replaces it.
                if (e.SecondNames[i].empty()) {
                    EXPECT_TRUE(QuadContains(q, p.Y, p.X, 0.01L));
                }
                long double Y, X;
                PointFromOnePerpendicular(Y, X, q, s.scale, e.Z1[i], e.J1[i]);
                EXPECT_NEAR(Y, p.Y, 1e-4L);
                EXPECT_NEAR(X, p.X, 1e-4L);
                PointFromSecondSides(Y, X, q, s.scale, e.Z2[i], e.J2[i]);
                EXPECT_NEAR(Y, p.Y, 1e-4L);
                EXPECT_NEAR(X, p.X, 1e-4L);
                PointFromRhomboid(Y, X, q, s.scale, e.ZK[i], e.JK[i]);
                EXPECT_NEAR(Y, p.Y, 1e-4L);
                EXPECT_NEAR(X, p.X, 1e-4L);
                ++sheetsChecked;
            }
        }
        for (int kind : {10, 11, 12, 13, 14, 22, 23, 24, 25, 26, 27, 28})
            EXPECT_LE(conversion.SheetListWork[kind].Count, 1) << kind;
        EXPECT_GE(conversion.SheetListWork[5].Count, 1) << "every SMO-5 point lies on a ZM 1:10 000 sheet";
    }
    EXPECT_GT(sheetsChecked, 300 * 15);
}

} // namespace
} // namespace zx
