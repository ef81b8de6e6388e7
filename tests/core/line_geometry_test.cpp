/*
 * Tests the plane line helpers, which work on points written (a, b). They cover line coefficients
 * from two points, the crossing of two lines (exact, and rounded to int), the perpendicular
 * distance of a point from a line, box and segment-span membership, and the two barbs of an arrow
 * head. Each test feeds hand-worked points and compares the results. Every crossing is also
 * recomputed through the general-form coefficients, so both routes must give the same answer.
 */
#include "core/ellipsoid.h"
#include "core/line_geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace zx {
namespace {

TEST(LineSlopeIntercept, GivesSlopeFormOrConstantA)
{
    // Both expectations satisfy K·a + M·b + N = 0. A sloped line gives K = slope, M = -1, N =
    // intercept. A line of constant a gives K = -1, M = 0 and N = that constant.
    long double K, M, N;
    // For the points (3,1) and (3,8), -1·a + 0·b + 3 = 0 holds exactly at a = 3.
    LineSlopeIntercept(K, M, N, 3, 1, 3, 8);
    EXPECT_EQ(K, -1);
    EXPECT_EQ(M, 0);
    EXPECT_EQ(N, 3);
    // Check: 2·1 - 5 + 3 = 0 and 2·3 - 9 + 3 = 0, so both points lie on K=2, M=-1, N=3.
    LineSlopeIntercept(K, M, N, 1, 5, 3, 9);  // b = 2a + 3
    EXPECT_EQ(K, 2);
    EXPECT_EQ(M, -1);
    EXPECT_EQ(N, 3);
}

TEST(IntersectLines, FindsTheCrossingOrReportsParallel)
{
    // Each line is given as a1, b1, a2, b2. For parallel lines the expected crossing is (0, 0), so
    // the outputs must be zeroed rather than left as they were.
    struct Case {
        long double l1[4], l2[4];
        bool parallel;
        long double a, b;
    };
    // In the second row, the line through (0,1) and (2,2) is b = a/2 + 1, which gives b = 3 at a =
    // 4. The last row crosses the two diagonals of a 1000-unit square centred at (-744500,
    // -1040500), so the crossing must stay exact at large magnitudes.
    const Case cases[] = {
        {{0, 0, 10, 10}, {0, 10, 10, 0}, false, 5, 5},
        {{4, -1, 4, 7}, {0, 1, 2, 2}, false, 4, 3},          // constant a against a slope
        {{0, 1, 2, 2}, {4, -1, 4, 7}, false, 4, 3},
        {{3, 0, 3, 1}, {5, 0, 5, 1}, true, 0, 0},            // two lines of constant a
        {{0, 0, 1, 1}, {0, 2, 5, 7}, true, 0, 0},
        {{-745000, -1040000, -744000, -1041000}, {-745000, -1041000, -744000, -1040000}, false, -744500, -1040500},
    };
    for (const Case& c : cases) {
        // The outputs start at -9, and the flag starts opposite to the expected one, so a call
        // that leaves any output untouched fails.
        long double a = -9, b = -9;
        bool parallel = !c.parallel;
        IntersectLines(a, b, parallel, c.l1[0], c.l1[1], c.l1[2], c.l1[3], c.l2[0], c.l2[1], c.l2[2], c.l2[3]);
        EXPECT_EQ(parallel, c.parallel);
        EXPECT_NEAR(static_cast<double>(a), static_cast<double>(c.a), 1e-9);
        EXPECT_NEAR(static_cast<double>(b), static_cast<double>(c.b), 1e-9);

        // The general form agrees.
        long double A1, B1, C1, A2, B2, C2, ga = -9, gb = -9;
        LineCoefficients(A1, B1, C1, c.l1[0], c.l1[1], c.l1[2], c.l1[3]);
        LineCoefficients(A2, B2, C2, c.l2[0], c.l2[1], c.l2[2], c.l2[3]);
        // The general-form route gets the same cases. Its parallel rows must also yield (0, 0).
        IntersectLineCoefficients(ga, gb, A1, B1, C1, A2, B2, C2);
        EXPECT_NEAR(static_cast<double>(ga), static_cast<double>(c.a), 1e-9);
        EXPECT_NEAR(static_cast<double>(gb), static_cast<double>(c.b), 1e-9);
    }
}

TEST(IntersectLinesRounded, RoundsHalfToEvenAndStaysInRange)
{
    // parallel starts true so the test can see the call clear it.
    int a = 0, b = 0;
    bool parallel = true;
    // Crossing at (2.5, 3.5).
    IntersectLinesRounded(a, b, parallel, 2.5L, 0, 2.5L, 10, 0, 3.5L, 10, 3.5L);
    EXPECT_FALSE(parallel);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    // Nearly parallel lines cross far outside the integer range.
    IntersectLinesRounded(a, b, parallel, 0, 0, 1, 1, 0, 1, 1, 2.0L + 1e-15L);
    EXPECT_FALSE(parallel);
    EXPECT_EQ(a, INT_MIN);
    EXPECT_EQ(b, INT_MIN);
}

TEST(DistancePointToLine, IsThePerpendicularDistance)
{
    EXPECT_NEAR(static_cast<double>(DistancePointToLine(0, 5, 0, 0, 10, 0)), 5.0, 1e-15);
    // The line is a = 3 and the point has a = -2, so the distance is |3 - (-2)| = 5 whatever b is.
    EXPECT_NEAR(static_cast<double>(DistancePointToLine(-2, 7, 3, 0, 3, 1)), 5.0, 1e-15);
    // Line 3a − 4b = 0; the point (3, −4) is 5 away on the normal.
    EXPECT_NEAR(static_cast<double>(DistancePointToLine(3, -4, 0, 0, 4, 3)), 5.0, 1e-15);
    // The point (8, 6) is 2 × (4, 3), so it lies on the line and its distance is 0.
    EXPECT_NEAR(static_cast<double>(DistancePointToLine(8, 6, 0, 0, 4, 3)), 0.0, 1e-15);
}

TEST(PointInBoundingBox, IncludesTheEdgesWhicheverCornersAreGiven)
{
    struct Case {
        int pa, pb;
        bool inside;
    };
    const Case cases[] = {{5, 5, true}, {0, 0, true}, {10, 20, true}, {0, 20, true},
                          {-1, 5, false}, {5, 21, false}, {11, 0, false}};
    for (const Case& c : cases) {
        // The int and long double versions get the same box, 0..10 in a and 0..20 in b, with its
        // corners in different orders. All four corners and edges count as inside.
        EXPECT_EQ(PointInBoundingBoxInt(c.pa, c.pb, 10, 0, 0, 20), c.inside) << c.pa << "," << c.pb;
        EXPECT_EQ(PointInBoundingBox(c.pa, c.pb, 0, 20, 10, 0), c.inside) << c.pa << "," << c.pb;
    }
    // There is no tolerance: a point a millionth past the a = 10 edge is outside.
    EXPECT_FALSE(PointInBoundingBox(10.000001L, 5, 0, 0, 10, 20));
}

TEST(PointWithinSegmentSpan, IsStrictExceptAlongAConstantCoordinate)
{
    struct Case {
        int a1, b1, a2, b2;
        long double pa, pb;
        bool within;
    };
    const Case cases[] = {
        {0, 0, 10, 10, 5, 5, true},
        {0, 0, 10, 10, 0, 5, false},          // on the end: not strictly within
        {10, 10, 0, 0, 9.9994L, 0.0006L, true},
        {0, 0, 10, 10, 9.9996L, 5, false},    // rounds to 10.000
        {0, 3, 10, 3, 4, -100, true},         // constant b: only a counts
        {7, 0, 7, 10, 1000, 0.5L, true},
        {0, 0, 10, 10, 11, 5, false},
    };
    // The test treats a coordinate as within only if it lies strictly between the segment's two
    // ends once rounded to three decimals: 9.9994 reads as 9.999 and is inside, 9.9996 reads as
    // 10.000 and is not. When the segment has constant b, b is ignored, and when it has constant
    // a, a is ignored.
    for (const Case& c : cases)
        EXPECT_EQ(PointWithinSegmentSpan(c.a1, c.b1, c.a2, c.b2, c.pa, c.pb), c.within)
            << c.a1 << "," << c.b1 << " " << c.a2 << "," << c.b2 << " p " << static_cast<double>(c.pa);
}

TEST(ArrowHeadPoints, BarbsFlankTheLineBackFromTheTip)
{
    // Every direction of each branch: vertical both ways, horizontal both
    // ways, and slanted lines on either side.
    const ScreenPoint starts[] = {{500, 900}, {500, 100}, {100, 500}, {900, 500},
                                  {100, 100}, {900, 900}, {100, 900}, {900, 100}, {480, 700}};
    const ScreenPoint tip{500, 500};
    // Each barb is measured from the tip. It must be L long (within 2 units) and sit at half the
    // 30° opening, that is 15°, from the back direction tip→F.
    const int L = 1000;
    const long double opening = 30;
    for (const ScreenPoint& F : starts) {
        ScreenPoint P[2];
        ArrowHeadPoints(L, F, tip, opening, P[0], P[1]);
        const double bx = F.x - tip.x, by = F.y - tip.y;
        double cross[2];
        for (int k = 0; k < 2; ++k) {
            const double px = P[k].x - tip.x, py = P[k].y - tip.y;
            const double length = std::hypot(px, py);
            // The angle comes from the dot product divided by the product of the two lengths,
            // through acos, and is converted to degrees with kRadToDeg.
            const double angle = std::acos((px * bx + py * by) / (length * std::hypot(bx, by))) * static_cast<double>(kRadToDeg);
            EXPECT_NEAR(length, L, 2.0) << "from " << F.x << "," << F.y << " barb " << k;
            EXPECT_NEAR(angle, 15.0, 0.2) << "from " << F.x << "," << F.y << " barb " << k;
            // The sign of this 2-D cross product says which side of the back direction a barb lies
            // on. Opposite signs mean the barbs flank the line.
            cross[k] = bx * py - by * px;
        }
        EXPECT_LT(cross[0] * cross[1], 0) << "both barbs on one side, from " << F.x << "," << F.y;
    }
}

TEST(ArrowHeadPoints, ZeroLengthLineDoesNotFail)
{
    ScreenPoint P1, P2;
    // When F equals the tip there is no direction. The barbs must still come out on one y and
    // symmetric in x about the tip's x = 5, so their x values sum to 10.
    ArrowHeadPoints(10, {5, 5}, {5, 5}, 40, P1, P2);
    EXPECT_EQ(P1.y, P2.y);
    EXPECT_EQ(P1.x + P2.x, 10);
}

} // namespace
} // namespace zx
