/*
 * Exercises three layers of the republic test. PointInPolygon is run on small rings built by Ring,
 * where ray-crossing edge cases (a vertex or a horizontal edge on the ray) decide the answer. The
 * two built-in boundary rings are checked for vertex count, area, extents, end vertices and
 * outline shape. IsPointInRepublic is then run through the fixture, which resets the global
 * environment and flags around every test and supplies a fake administrative-unit service that
 * records each query and answers with a chosen status.
 */
#include "core/ellipsoid.h"
#include "core/point_in_polygon.h"
#include "core/point_set_geometry.h"
#include "core/republic_boundary.h"
#include "core/republic_test.h"
#include "core/settings.h"

#include "tests/support/fake_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace zx {
namespace {

// Closes the ring: the modulo joins the last vertex back to the first. Each edge stores its start
// a, b and then its end a, b. An empty vertex list gives no edges.
std::vector<PolygonEdge> Ring(const std::vector<PlanePointAB>& vertices)
{
    std::vector<PolygonEdge> edges;
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        const PlanePointAB& p = vertices[k];
        const PlanePointAB& q = vertices[(k + 1) % vertices.size()];
        edges.push_back({p.a, p.b, q.a, q.b});
    }
    return edges;
}

// The cases assume the ray runs from the point toward larger a at constant b. For example (-1, 5)
// meets both side vertices (0, 5) and (10, 5), and each must count once, or in and out cancel
// wrongly.
TEST(PointInPolygon, DiamondVerticesOnTheRayCountOnce)
{
    const auto diamond = Ring({{0, 5}, {5, 0}, {10, 5}, {5, 10}});
    struct Case {
        long double a, b;
        bool inside;
    };
    const Case cases[] = {
        {-1, 5, false},  // through both side vertices
        {5, 5, true},    // through the east vertex only
        {5, 9, true},   {5, 1, true},  {9.9L, 5, true},
        {11, 5, false}, {5, 11, false}, {5, -1, false}, {0.5L, 0.5L, false},
    };
    // Both settings of the rounded flag must give the same answers for all cases.
    for (bool rounded : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << (rounded ? " rounded" : ""));
            EXPECT_EQ(PointInPolygon(4, diamond, rounded, c.a, c.b, 300), c.inside);
        }
}

TEST(PointInPolygon, HorizontalEdgeOnTheRayCountsOnce)
{
    // A step whose horizontal edge (10, 4)-(6, 4) lies on the ray of the
    // points with b = 4; the boundary passes through the ray there once.
    const auto stepped = Ring({{0, 0}, {0, 8}, {10, 8}, {10, 4}, {6, 4}, {6, 0}});
    struct Case {
        long double a, b;
        bool inside;
    };
    const Case cases[] = {
        {2, 4, true}, {-2, 4, false}, {8, 6, true}, {8, 2, false}, {3, 2, true}, {12, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_EQ(PointInPolygon(6, stepped, false, c.a, c.b, 300), c.inside);
    }
    // The edge count argument, not the vector's size, decides how many edges are used.
    EXPECT_FALSE(PointInPolygon(0, stepped, false, 2, 4, 300));  // no edges, nothing inside
}

// Vertices become points with Y as a and X as b, and are listed by 1-based indices. The cases
// compare the result directly with square kilometres.
long double RingArea(const RepublicBoundary& ring)
{
    std::vector<PlanePointAB> points;
    std::vector<int> indices;
    for (const BoundaryVertex& v : ring) {
        points.push_back({v.Y, v.X});
        // Pushed after the point, so the indices run from 1 to the vertex count.
        indices.push_back(static_cast<int>(points.size()));
    }
    long double area = 0;
    PolygonAreaIndexed(static_cast<int>(indices.size()), indices, points, area);
    return area;
}

TEST(RepublicBoundary, RingsHaveTheirVerticesAreasAndExtents)
{
    struct Case {
        const char* name;
        const RepublicBoundary& ring;
        long double areaKm2, minY, maxY, minX, maxX;
        BoundaryVertex first, last;
    };
    const Case cases[] = {
        {"inner", RepublicInnerBoundary(), 71262, 436198.000L, 899685.997L, 938839.002L, 1220438.995L,
         {898918.000L, 1000919.001L}, {899685.997L, 993623.000L}},
        {"outer", RepublicOuterBoundary(), 88318, 429455.535L, 908273.395L, 930285.194L, 1232833.735L,
         {908273.395L, 998841.649L}, {902503.778L, 1020446.058L}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ASSERT, so a ring of the wrong size stops before the front and back checks read from it.
        ASSERT_EQ(c.ring.size(), 54u);
        // Within 1 km²; the extents below, however, must match exactly.
        EXPECT_NEAR(RingArea(c.ring), c.areaKm2, 1.0L);
        auto byY = [](const BoundaryVertex& l, const BoundaryVertex& r) { return l.Y < r.Y; };
        auto byX = [](const BoundaryVertex& l, const BoundaryVertex& r) { return l.X < r.X; };
        EXPECT_EQ(std::min_element(c.ring.begin(), c.ring.end(), byY)->Y, c.minY);
        EXPECT_EQ(std::max_element(c.ring.begin(), c.ring.end(), byY)->Y, c.maxY);
        EXPECT_EQ(std::min_element(c.ring.begin(), c.ring.end(), byX)->X, c.minX);
        EXPECT_EQ(std::max_element(c.ring.begin(), c.ring.end(), byX)->X, c.maxX);
        EXPECT_EQ(c.ring.front().Y, c.first.Y);
        EXPECT_EQ(c.ring.front().X, c.first.X);
        EXPECT_EQ(c.ring.back().Y, c.last.Y);
        EXPECT_EQ(c.ring.back().X, c.last.X);
    }
}

// An outline drawn on the orientation map: a vertex out of place shows as a
// spike, an edge doubling back or one far longer than the edges beside it.
TEST(RepublicBoundary, OutlinesHaveNoSpikes)
{
    for (const auto& [name, ring] : {std::pair<const char*, const RepublicBoundary&>{"inner", RepublicInnerBoundary()},
                                     std::pair<const char*, const RepublicBoundary&>{"outer", RepublicOuterBoundary()}}) {
        const std::size_t n = ring.size();
        // Length of the edge from vertex i to the next, wrapping at n, so edge(i + n - 1) is the
        // edge arriving at vertex i.
        const auto edge = [&](std::size_t i) {
            const BoundaryVertex& a = ring[i % n];
            const BoundaryVertex& b = ring[(i + 1) % n];
            return std::hypot(b.Y - a.Y, b.X - a.X);
        };
        for (std::size_t i = 0; i < n; ++i) {
            // The angle at vertex i+1 between the edges to its neighbours.
            const BoundaryVertex& before = ring[(i + n - 1) % n];
            const BoundaryVertex& at = ring[i];
            const BoundaryVertex& after = ring[(i + 1) % n];
            // atan2 of cross and dot product gives the angle between the two edges leaving the
            // vertex, from 0 to 180° after abs. A straight run gives 180°, and neighbours in the
            // same direction give 0°, a spike.
            const long double turn = std::abs(std::atan2((before.Y - at.Y) * (after.X - at.X) - (before.X - at.X) * (after.Y - at.Y),
                                                         (before.Y - at.Y) * (after.Y - at.Y) + (before.X - at.X) * (after.X - at.X)));
            EXPECT_GT(turn * kRadToDeg, 10.0L) << name << " vertex " << i + 1 << " folds the outline back";
            // The edge leaving the vertex must be under ten times the longer of the edges before
            // and after it: with neighbours of 2 km and 3 km, it must stay below 30 km.
            EXPECT_LT(edge(i), 10 * std::max(edge(i + n - 1), edge(i + 1))) << name << " edge from vertex " << i + 1;
        }
    }
}

class RepublicTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Static, so SetUp and TearDown share it. Clearing the globals afterwards keeps one test's
    // environment and flags from reaching the next.
    static void Reset()
    {
        environment = Environment{};
        flags = SharedFlags{};
    }
    // A fresh fake for each test; calls records every query and status is what it answers.
    test::FakeAdminUnits admin;
};

// Prague, inside the inner ring.
constexpr long double kPragueX = 1043000, kPragueY = 743000;
// Near the north-western tip: between the rings (outside the inner, inside the outer).
constexpr long double kBetweenX = 999800, kBetweenY = 904000;
// Vienna: outside both.
constexpr long double kViennaX = 1235000, kViennaY = 570000;

TEST_F(RepublicTest, InnerRingAnswersWithoutAskingOnline)
{
    environment.OnlineAvailable = true;
    // Had the service been asked, the answer would be false, so a true result with no call shows
    // the inner ring decided alone.
    admin.status = kAdminUnitsNone;  // would say outside if asked
    EXPECT_TRUE(IsPointInRepublic(kPragueX, kPragueY));
    EXPECT_TRUE(admin.calls.empty());
}

TEST_F(RepublicTest, BetweenTheRingsTheOnlineAnswerDecides)
{
    struct Case {
        const char* name;
        bool online, allowed;
        int status;
        bool asked, result;
    };
    const Case cases[] = {
        {"territory found", true, true, kAdminUnitsFound, true, true},
        {"no territory", true, true, kAdminUnitsNone, true, false},
        {"no answer: outer ring", true, true, kAdminUnitsUnavailable, true, true},
        {"offline: outer ring", false, true, kAdminUnitsNone, false, true},
        {"online test switched off: outer ring", true, false, kAdminUnitsNone, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared across the loop, so the calls list is cleared before each case.
        admin.calls.clear();
        environment.OnlineAvailable = c.online;
        flags.RepublicTestOnline = c.allowed;
        admin.status = c.status;
        EXPECT_EQ(IsPointInRepublic(kBetweenX, kBetweenY), c.result);
        // ASSERT, so calls[0] is only read when a call was made.
        ASSERT_EQ(admin.calls.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(admin.calls[0].X, kBetweenX);
            EXPECT_EQ(admin.calls[0].Y, kBetweenY);
        }
    }
}

TEST_F(RepublicTest, OutsideBothRingsOfflineIsOutside)
{
    // With the defaults, online is unavailable, so points outside the outer ring are outside
    // without a query.
    EXPECT_FALSE(IsPointInRepublic(kViennaX, kViennaY));
    EXPECT_FALSE(IsPointInRepublic(0, 0));
    environment.OnlineAvailable = true;
    admin.status = kAdminUnitsFound;  // the service has the last word beyond the inner ring
    // With the service online and answering found, even a point outside both rings is inside.
    EXPECT_TRUE(IsPointInRepublic(kViennaX, kViennaY));
}

} // namespace
} // namespace zx
