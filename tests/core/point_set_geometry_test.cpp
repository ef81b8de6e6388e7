/*
 * Tests the point-set geometry routines: convex hull, signed point–line distance, polygon area and
 * centroid. PointsHullWithArea is checked on fixed cases, and on random sets against SlowHullOf,
 * which builds the hull straight from its definition. SlowHullOf sorts the selected points by a.
 * It drops duplicates and points lying on a segment between two others. It keeps as edges the
 * pairs with every other point on one side, and chains those edges into a loop. It then flags
 * unselected points by counting ray crossings. FastHullOf only wraps the library call so both
 * results can be compared field by field.
 */
#include "core/point_set_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace zx {
namespace {

// The hull as its definition states it, pair by pair against every point
// (cubic in the number of points): the reference for the fast hull.
struct SlowHull {
    // Zero means no hull; then indices, inside and perimeter stay empty or zero.
    int count = 0;
    // One-based point numbers in the order the edge chain visits them.
    std::vector<int> indices;
    // One entry per input point: 1 for every selected point and for enclosed unselected ones, else
    // 0.
    std::vector<int> inside;
    long double perimeter = 0.0L;
};

// Expects selected to have at least as many entries as points.
SlowHull SlowHullOf(const std::vector<PlanePointAB>& points, const std::vector<bool>& selected)
{
    // index is the one-based point number, so it can be compared directly with the fast hull's
    // indices.
    struct Entry {
        int index;
        long double a, b;
    };
    const int n = static_cast<int>(points.size());
    std::vector<Entry> list;
    for (int i = 0; i < n; ++i)
        if (selected[i])
            list.push_back({i + 1, points[i].a, points[i].b});
    // Bubble sort, ascending and stable.
    for (std::size_t pass = 0; pass < list.size(); ++pass)
        for (std::size_t k = 0; k + 1 < list.size(); ++k)
            if (list[k + 1].a < list[k].a)
                std::swap(list[k], list[k + 1]);
    // Keeps unmarked entries in their current order, so the stable sort order survives each
    // removal; marked must match list in size.
    auto drop = [&](const std::vector<bool>& marked) {
        std::vector<Entry> kept;
        for (std::size_t k = 0; k < list.size(); ++k)
            if (!marked[k])
                kept.push_back(list[k]);
        list = kept;
    };
    std::vector<bool> marked(list.size());
    // Marks every later copy of an earlier point, so the first copy stays: three copies of (3,4)
    // leave one entry, and the result has no hull.
    for (std::size_t k = list.size(); k-- > 1;)
        for (std::size_t j = 0; j < k; ++j)
            if (list[j].a == list[k].a && list[j].b == list[k].b)
                marked[k] = true;
    drop(marked);
    // Distances under 0.01 count as on the line: (5,5.005) lies about 0.0035 from the line through
    // (0,0) and (10,10), so that set is collinear.
    auto distance = [&](const Entry& p, const Entry& a, const Entry& b) {
        const long double d = PointLineDistanceReal({p.a, p.b}, {a.a, a.b}, {b.a, b.b});
        return std::fabs(d) < 0.01L ? 0.0L : d;
    };
    if (list.size() > 2) {
        marked.assign(list.size(), false);
        // Removes points on a segment between two others (within tolerance and inside its bounding
        // box), such as (500,0) between (0,0) and (1000,0) in the square test.
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j)
                for (std::size_t k = 0; k < list.size(); ++k)
                    if (k != i && k != j && distance(list[k], list[i], list[j]) == 0.0L &&
                        PointInBoundingBox(list[k].a, list[k].b, list[i].a, list[i].b, list[j].a, list[j].b))
                        marked[k] = true;
        drop(marked);
    }
    SlowHull result;
    // Two or fewer distinct, non-interior points cannot enclose anything.
    if (list.size() <= 2)
        return result;
    struct Edge {
        int end1, end2;  // list positions
        bool taken = false;
    };
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            // The value 2 cannot be a sign, so it means no side is recorded yet. After that, any
            // nonzero side that differs from the recorded one rejects the pair.
            int first = 2;  // no other entry seen yet
            bool edge = true;
            for (std::size_t k = 0; k < list.size(); ++k) {
                if (k == i || k == j)
                    continue;
                const long double d = distance(list[k], list[i], list[j]);
                const int sign = d > 0 ? 1 : d < 0 ? -1 : 0;
                if (first == 2)
                    first = sign;
                else if (sign != 0 && sign != first)
                    edge = false;
            }
            if (edge)
                edges.push_back({static_cast<int>(i), static_cast<int>(j)});
        }
    // Fewer than three edges cannot close a loop.
    if (edges.size() <= 2)
        return result;
    // Square test trace: the list is points 1,5,2,4 at positions 0..3, and the edges are
    // (0,1),(0,2),(1,3),(2,3). The chain grows 0,1,3,2,0, and pop_back drops the repeated start,
    // giving indices 1,5,4,2.
    std::vector<int> chain{edges[0].end1, edges[0].end2};
    edges[0].taken = true;
    // The pass limit stops the walk if the edges never lead back to the start.
    for (std::size_t pass = 0; pass < edges.size() && chain.back() != chain.front(); ++pass)
        for (Edge& e : edges)
            if (!e.taken && (e.end1 == chain.back() || e.end2 == chain.back())) {
                e.taken = true;
                chain.push_back(e.end1 == chain.back() ? e.end2 : e.end1);
                break;
            }
    chain.pop_back();
    result.count = static_cast<int>(chain.size());
    for (int p : chain)
        result.indices.push_back(list[p].index);
    // Sums over the edge list itself rather than the chain.
    for (const Edge& e : edges)
        result.perimeter += std::hypot(list[e.end2].a - list[e.end1].a, list[e.end2].b - list[e.end1].b);
    // Each unselected point casts a ray towards greater a along its own b and counts distinct edge
    // crossings; an odd count means inside.
    for (int i = 0; i < n; ++i) {
        if (selected[i]) {
            result.inside.push_back(1);
            continue;
        }
        std::vector<long double> counted;
        for (const Edge& e : edges) {
            const Entry& p1 = list[e.end1];
            const Entry& p2 = list[e.end2];
            const long double pb = points[i].b;
            // Horizontal edges and edges not spanning the ray's b are skipped, which also keeps
            // the division below away from zero.
            if (p1.b == p2.b || pb < std::min(p1.b, p2.b) || pb > std::max(p1.b, p2.b))
                continue;
            const long double a = p1.a + (pb - p1.b) * (p2.a - p1.a) / (p2.b - p1.b);
            // A crossing within 0.01 of one already counted is merged. For point (-20,10) in the
            // top-vertex test, both triangle edges meet b = 10 at a = 5, so the count is 1.
            if (a > points[i].a &&
                std::none_of(counted.begin(), counted.end(), [&](long double c) { return std::fabs(c - a) < 0.01L; }))
                counted.push_back(a);
        }
        result.inside.push_back(static_cast<int>(counted.size() % 2));
    }
    return result;
}

struct FastHull {
    int count = 0;
    std::vector<int> indices;
    std::vector<PlanePointAB> points;
    std::vector<int> inside;
    // Starting at -1 shows whether the call wrote them; the degenerate test expects 0 for both.
    long double area = -1.0L, perimeter = -1.0L;
};

FastHull FastHullOf(const std::vector<PlanePointAB>& points, const std::vector<bool>& selected)
{
    FastHull h;
    PointsHullWithArea(static_cast<int>(points.size()), points, selected, h.count, h.indices, h.points, h.inside,
                       h.area, h.perimeter);
    return h;
}

// Indices and inside are preset to 7 and 9 to prove that a set without a hull leaves them
// untouched, while count, area and perimeter are zeroed.
TEST(PointSetHull, DegenerateSetsGiveNoHullAndLeaveOutputsAlone)
{
    struct Case {
        const char* name;
        std::vector<PlanePointAB> points;
    };
    const Case cases[] = {
        {"three collinear points", {{0, 0}, {5, 5}, {10, 10}}},
        {"collinear within a centimetre", {{0, 0}, {5, 5.005L}, {10, 10}}},
        {"two points", {{0, 0}, {10, 0}}},
        {"one point three times", {{3, 4}, {3, 4}, {3, 4}}},
        {"nothing", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FastHull h;
        h.indices = {7};
        h.inside = {9};
        PointsHullWithArea(static_cast<int>(c.points.size()), c.points, std::vector<bool>(c.points.size(), true),
                           h.count, h.indices, h.points, h.inside, h.area, h.perimeter);
        EXPECT_EQ(h.count, 0);
        EXPECT_EQ(h.area, 0.0L);
        EXPECT_EQ(h.perimeter, 0.0L);
        EXPECT_EQ(h.indices, std::vector<int>{7});
        EXPECT_EQ(h.inside, std::vector<int>{9});
    }
}

// A 1000 × 1000 square gives area 1.0, so the area is 1e6 coordinate units squared per unit of
// result. Point 7 at (400,600) is enclosed; point 8 at a = 1500 is not.
TEST(PointSetHull, SquareWithSidePointAndDuplicate)
{
    // 1 km square, a point in the middle of the south side, the north-east
    // corner twice, and an unselected point inside and one outside.
    const std::vector<PlanePointAB> points{{0, 0},   {1000, 0}, {500, 0},    {1000, 1000}, {0, 1000},
                                         {1000, 1000}, {400, 600}, {1500, 500}};
    const std::vector<bool> selected{true, true, true, true, true, true, false, false};
    const FastHull h = FastHullOf(points, selected);
    ASSERT_EQ(h.count, 4);
    // From the first point of least a, towards its neighbour of lesser a.
    EXPECT_EQ(h.indices, (std::vector<int>{1, 5, 4, 2}));
    EXPECT_EQ(h.points, (std::vector<PlanePointAB>{{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}}));
    EXPECT_EQ(h.inside, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_NEAR(h.area, 1.0L, 1e-12L);
    EXPECT_NEAR(h.perimeter, 4000.0L, 1e-9L);
}

TEST(PointSetHull, PointLevelWithTopVertexCountsOneCrossing)
{
    // Both edges meet the line b = 10 at the top vertex: the second crossing
    // lies on the first and is not counted again, so the point is flagged.
    const std::vector<PlanePointAB> points{{0, 0}, {10, 0}, {5, 10}, {-20, 10}};
    const FastHull h = FastHullOf(points, {true, true, true, false});
    ASSERT_EQ(h.count, 3);
    EXPECT_EQ(h.indices, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(h.inside[3], 1);
}

// With the fourth argument true the hull is computed. With false, the indices from the earlier
// call are reused and only hullPoints is refilled from the moved coordinates, so 1,3,2 gives
// (0,0),(20,30),(40,0) and inside is left empty.
TEST(PointSetHull, ScreenHullAndReuseMode)
{
    const std::vector<ScreenPoint> points{{10, 10}, {50, 10}, {30, 40}, {30, 20}, {100, 100}};
    const std::vector<bool> selected{true, true, true, false, false};
    int count = 0;
    std::vector<int> indices, inside;
    std::vector<ScreenPoint> hullPoints;
    ScreenPointsHull(5, points, selected, true, count, indices, hullPoints, inside);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(indices, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(inside, (std::vector<int>{1, 1, 1, 1, 0}));

    // The view moved: the same hull, its points read afresh.
    const std::vector<ScreenPoint> moved{{0, 0}, {40, 0}, {20, 30}, {20, 10}, {90, 90}};
    inside.clear();
    ScreenPointsHull(5, moved, selected, false, count, indices, hullPoints, inside);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(hullPoints, (std::vector<ScreenPoint>{{0, 0}, {20, 30}, {40, 0}}));
    EXPECT_TRUE(inside.empty());
}

TEST(PointSetHull, MatchesPairwiseDefinitionOnSmallSets)
{
    // A fixed seed makes every trial reproducible.
    std::mt19937 random(20240611);
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE(trial);
        // Half the trials on a small integer grid: duplicates, collinear runs
        // and equal first coordinates are frequent there.
        const bool grid = trial % 2 == 0;
        // Sets range from 3 to 30 points.
        const int n = 3 + trial % 28;
        std::vector<PlanePointAB> points(n);
        std::vector<bool> selected(n);
        std::uniform_int_distribution<int> cell(0, 12);
        std::uniform_real_distribution<long double> metres(-5000.0L, 5000.0L);
        for (int i = 0; i < n; ++i) {
            points[i] = grid ? PlanePointAB{static_cast<long double>(cell(random)), static_cast<long double>(cell(random))}
                             : PlanePointAB{metres(random), metres(random)};
            // About three points in four are selected.
            selected[i] = random() % 4 != 0;
        }
        const SlowHull slow = SlowHullOf(points, selected);
        const FastHull fast = FastHullOf(points, selected);
        ASSERT_EQ(fast.count, slow.count);
        // When the reference finds no hull, only the count is comparable, because the fast call
        // leaves its vectors untouched.
        if (slow.count == 0)
            continue;
        EXPECT_EQ(fast.indices, slow.indices);
        EXPECT_EQ(fast.inside, slow.inside);
        // The tolerance scales with the perimeter so that long hulls get a proportional bound.
        EXPECT_NEAR(fast.perimeter, slow.perimeter, 1e-9L * (1 + slow.perimeter));
    }
}

TEST(PointSetHull, TenThousandPointsGiveAConvexHullAroundAll)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<long double> y(430000, 900000), x(935000, 1230000);
    const int n = 10000;
    std::vector<PlanePointAB> points(n);
    std::vector<bool> selected(n);
    for (int i = 0; i < n; ++i) {
        points[i] = {y(random), x(random)};
        // Every third point is left unselected, so the crossing test has points to classify.
        selected[i] = i % 3 != 0;
    }
    const FastHull h = FastHullOf(points, selected);
    ASSERT_GE(h.count, 3);
    // Every hull turn goes the same way and every point lies on the inner side
    // of every hull edge (or within the tolerance of it).
    long double firstTurn = 0;
    for (int k = 0; k < h.count; ++k) {
        const PlanePointAB& p = h.points[k];
        const PlanePointAB& q = h.points[(k + 1) % h.count];
        const PlanePointAB& r = h.points[(k + 2) % h.count];
        // The cross product of consecutive hull edges; a shared sign at every vertex means the
        // polygon is convex with no collinear vertices.
        const long double turn = (q.a - p.a) * (r.b - q.b) - (q.b - p.b) * (r.a - q.a);
        if (k == 0)
            firstTurn = turn;
        ASSERT_GT(turn * firstTurn, 0) << k;
    }
    int outside = 0;
    for (int i = 0; i < n; ++i) {
        bool inner = true;
        for (int k = 0; k < h.count; ++k) {
            const PlanePointAB& p = h.points[k];
            const PlanePointAB& q = h.points[(k + 1) % h.count];
            // side divided by the edge length is the signed distance. Selected points may lie at
            // most 0.001 outside an edge, matching the hull's tolerance for collinear points.
            const long double side = (q.a - p.a) * (points[i].b - p.b) - (q.b - p.b) * (points[i].a - p.a);
            if (selected[i]) {
                ASSERT_GE(side * firstTurn, -1e-3L * std::hypot(q.a - p.a, q.b - p.b)) << i;
            }
            inner = inner && side * firstTurn >= 0;
        }
        // Unselected points: the crossing count agrees with the convex test.
        ASSERT_EQ(h.inside[i], selected[i] || inner ? 1 : 0) << i;
        outside += inner ? 0 : 1;
    }
    // Guards against a random set in which no point tests the outside case.
    EXPECT_GT(outside, 0);  // the set has unselected points outside the hull to flag
}

TEST(PointSetHull, SortKeepsOrderOfEqualFirstCoordinates)
{
    // Sorted by the second value (3,3,5,5); equal values keep their input order, giving 2,4,1,3.
    std::vector<HullEntryReal> real{{1, 5, 0}, {2, 3, 1}, {3, 5, 2}, {4, 3, 3}};
    SortHullPointsReal(real);
    std::vector<int> order;
    for (const auto& e : real)
        order.push_back(e.Index);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));

    // The integer variant behaves the same: -1 first, then the two 9s in input order.
    std::vector<HullEntryInt> screen{{1, 9, 0}, {2, -1, 0}, {3, 9, 1}};
    SortHullPointsInt(screen);
    EXPECT_EQ(screen[0].Index, 2);
    EXPECT_EQ(screen[1].Index, 1);
    EXPECT_EQ(screen[2].Index, 3);
}

TEST(PointSetGeometry, SignedDistanceSidesAndVerticalLines)
{
    // Points on one side share the sign, the other side has the other.
    const long double left = PointLineDistanceReal({0, 10}, {0, 0}, {10, 10});
    const long double right = PointLineDistanceReal({10, 0}, {0, 0}, {10, 10});
    EXPECT_NEAR(std::fabs(left), std::sqrt(50.0L), 1e-15L);
    EXPECT_LT(left * right, 0);
    // For a line of constant a = 2, the magnitude is the difference in a, and the sign tells the
    // side: +5 at a = -3, -5 at a = 7.
    EXPECT_EQ(PointLineDistance({7, 3}, {2, 0}, {2, 9}), -5.0L);  // line of constant a
    EXPECT_EQ(PointLineDistance({-3, 3}, {2, 0}, {2, 9}), 5.0L);
}

TEST(PointSetGeometry, AreasOfIndexedPolygonAndMeasuredRoute)
{
    const std::vector<PlanePointAB> points{{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}, {5, 5}};
    long double area = -1;
    // A 2000 × 1000 rectangle gives 2.0, so the area is in square kilometres when coordinates are
    // metres.
    PolygonAreaIndexed(4, std::vector<int>{1, 2, 3, 4}, points, area);
    EXPECT_NEAR(area, 2.0L, 1e-15L);
    // The result does not depend on winding direction.
    PolygonAreaIndexed(4, std::vector<int>{4, 3, 2, 1}, points, area);  // clockwise the same
    EXPECT_NEAR(area, 2.0L, 1e-15L);
    // Fewer than three vertices, or an index past the point list (9 with five points), give 0.
    PolygonAreaIndexed(2, std::vector<int>{1, 2}, points, area);
    EXPECT_EQ(area, 0.0L);
    PolygonAreaIndexed(3, std::vector<int>{1, 2, 9}, points, area);  // no point 9
    EXPECT_EQ(area, 0.0L);

    RouteRecord route;
    // Route slots are one-based, and the ring repeats its first vertex after Count vertices.
    const long double ring[][2] = {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}, {0, 0}};
    for (int k = 0; k < 5; ++k) {
        route.X[k + 1] = ring[k][0];
        route.Y[k + 1] = ring[k][1];
    }
    route.Count = 4;
    // 3000 × 3000 gives 9.0.
    PolygonAreaKm2(route.Count, route, area);
    EXPECT_NEAR(area, 9.0L, 1e-15L);
    PolygonAreaKm2(2, route, area);
    EXPECT_EQ(area, 0.0L);
    // A count equal to the slot capacity gives 0.
    PolygonAreaKm2(kRouteSlots, route, area);  // would read past the route
    EXPECT_EQ(area, 0.0L);
}

TEST(PointSetGeometry, CentroidOfClosedPolygon)
{
    const std::vector<PlanePointAB> rectangle{{1000, 2000}, {5000, 2000}, {5000, 4000}, {1000, 4000}};
    long double a = 0, b = 0;
    // The caller supplies the area in square kilometres: 4000 × 2000 is 8.0, and the centroid is
    // the rectangle's centre.
    PolygonCentroid(4, rectangle, a, 8.0L, b);
    EXPECT_NEAR(a, 3000.0L, 1e-9L);
    EXPECT_NEAR(b, 3000.0L, 1e-9L);
    const std::vector<PlanePointAB> triangle{{0, 0}, {0, 3000}, {3000, 0}};  // clockwise
    // Half of 3000 × 3000 is 4.5, and the centroid is a third of each leg from the right angle.
    PolygonCentroid(3, triangle, a, 4.5L, b);
    EXPECT_NEAR(a, 1000.0L, 1e-9L);
    EXPECT_NEAR(b, 1000.0L, 1e-9L);
    // No area: no division by zero, the mean of the vertices.
    const std::vector<PlanePointAB> line{{0, 0}, {10, 10}, {20, 20}};
    // With zero area, the vertex mean (10,10) is returned instead.
    PolygonCentroid(3, line, a, 0.0L, b);
    EXPECT_NEAR(a, 10.0L, 1e-15L);
    EXPECT_NEAR(b, 10.0L, 1e-15L);
}

} // namespace
} // namespace zx
