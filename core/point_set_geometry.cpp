#include "core/point_set_geometry.h"

#include <algorithm>
#include <cmath>

namespace zx {
namespace {

// Below this a distance from a line counts as 0 (metres or pixels).
constexpr long double kHullTolerance = 0.01L;

struct WorkPoint {
    int Index = 0;   // input index from 1
    int Rank = 0;    // position in the list sorted by the first coordinate
    long double A = 0.0L, B = 0.0L;
};

long double Cross(const WorkPoint& o, const WorkPoint& p, const WorkPoint& q)
{
    return (p.A - o.A) * (q.B - o.B) - (p.B - o.B) * (q.A - o.A);
}

// p lies on the segment o–q as the hull sees it: within the tolerance of the
// line and inside the segment's box.
bool OnSegment(const WorkPoint& o, const WorkPoint& p, const WorkPoint& q)
{
    const long double d = PointLineDistanceReal({p.A, p.B}, {o.A, o.B}, {q.A, q.B});
    return std::fabs(d) < kHullTolerance && PointInBoundingBox(p.A, p.B, o.A, o.B, q.A, q.B);
}

struct HullEdge {
    int End1 = 0, End2 = 0;  // positions in the hull's vertex list; End1 has the lesser rank
};

struct Hull {
    std::vector<WorkPoint> Vertices;  // in walk order
    std::vector<HullEdge> Edges;      // in the order of the pair search: by rank of End1, then of End2
};

// Andrew's monotone chain (Andrew 1979, Inf. Proc. Letters 9) in
// O(n log n) instead of testing every pair against every point; it gives the
// vertices a pairwise search with the same tolerance finds, in the order
// that search chains them.
Hull ComputeHull(std::vector<WorkPoint> list)
{
    Hull hull;
    // Rank: the stable order by the first coordinate (input order among equals).
    std::stable_sort(list.begin(), list.end(), [](const WorkPoint& l, const WorkPoint& r) { return l.A < r.A; });
    for (std::size_t k = 0; k < list.size(); ++k)
        list[k].Rank = static_cast<int>(k);

    // Exact duplicates: the first in rank order stays.
    std::vector<WorkPoint> byPosition = list;
    std::stable_sort(byPosition.begin(), byPosition.end(), [](const WorkPoint& l, const WorkPoint& r) {
        return l.A != r.A ? l.A < r.A : l.B != r.B ? l.B < r.B : l.Rank < r.Rank;
    });
    std::vector<WorkPoint> unique;
    for (const WorkPoint& p : byPosition)
        if (unique.empty() || unique.back().A != p.A || unique.back().B != p.B)
            unique.push_back(p);
    if (unique.size() <= 2)
        return hull;

    std::vector<WorkPoint> chain(2 * unique.size());
    std::size_t k = 0;
    auto push = [&](const WorkPoint& p, std::size_t floor) {
        while (k >= floor + 2 && (Cross(chain[k - 2], chain[k - 1], p) <= 0.0L || OnSegment(chain[k - 2], chain[k - 1], p)))
            --k;
        chain[k++] = p;
    };
    for (const WorkPoint& p : unique)
        push(p, 0);
    const std::size_t lowerEnd = k - 1;
    for (std::size_t i = unique.size() - 1; i-- > 0;)
        push(unique[i], lowerEnd);
    chain.resize(k - 1);  // the first point closes the ring
    if (chain.size() <= 2)
        return hull;

    // Start at the least rank and go towards the neighbour of lesser rank.
    const std::size_t m = chain.size();
    const std::size_t start = static_cast<std::size_t>(
        std::min_element(chain.begin(), chain.end(), [](const WorkPoint& l, const WorkPoint& r) { return l.Rank < r.Rank; }) -
        chain.begin());
    const WorkPoint& next = chain[(start + 1) % m];
    const WorkPoint& previous = chain[(start + m - 1) % m];
    const bool forward = next.Rank < previous.Rank;
    for (std::size_t i = 0; i < m; ++i)
        hull.Vertices.push_back(chain[forward ? (start + i) % m : (start + m - i) % m]);

    for (std::size_t i = 0; i < m; ++i) {
        const int p = static_cast<int>(i), q = static_cast<int>((i + 1) % m);
        hull.Edges.push_back(hull.Vertices[p].Rank < hull.Vertices[q].Rank ? HullEdge{p, q} : HullEdge{q, p});
    }
    std::sort(hull.Edges.begin(), hull.Edges.end(), [&](const HullEdge& l, const HullEdge& r) {
        const int l1 = hull.Vertices[l.End1].Rank, r1 = hull.Vertices[r.End1].Rank;
        return l1 != r1 ? l1 < r1 : hull.Vertices[l.End2].Rank < hull.Vertices[r.End2].Rank;
    });
    return hull;
}

// Crossings of the line of constant b through (pa, pb) with the hull edges at
// a larger a; two crossings closer than the tolerance count once.
int CrossingParity(const Hull& hull, long double pa, long double pb)
{
    std::vector<long double> counted;
    for (const HullEdge& e : hull.Edges) {
        const WorkPoint& p1 = hull.Vertices[e.End1];
        const WorkPoint& p2 = hull.Vertices[e.End2];
        if (p1.B == p2.B || pb < std::min(p1.B, p2.B) || pb > std::max(p1.B, p2.B))
            continue;
        const long double a = p1.A + (pb - p1.B) * (p2.A - p1.A) / (p2.B - p1.B);
        if (a <= pa)
            continue;
        if (std::any_of(counted.begin(), counted.end(), [&](long double c) { return std::fabs(c - a) < kHullTolerance; }))
            continue;
        counted.push_back(a);
    }
    return static_cast<int>(counted.size() % 2);
}

// A point as the hull works on it; index and rank come later.
WorkPoint ToWork(const ScreenPoint& p) { return {0, 0, static_cast<long double>(p.x), static_cast<long double>(p.y)}; }
WorkPoint ToWork(const PlanePointAB& p) { return {0, 0, p.a, p.b}; }

template <class Point>
Hull HullOfSelection(int n, std::span<const Point> points, const std::vector<bool>& selected)
{
    std::vector<WorkPoint> list;
    for (int i = 0; i < n; ++i)
        if (selected[i]) {
            WorkPoint w = ToWork(points[i]);
            w.Index = i + 1;
            list.push_back(w);
        }
    return ComputeHull(std::move(list));
}

// The hull of the selection into the caller's count and lists; with no hull
// only the count changes, the lists keep what they held.
template <class Point>
Hull StoreHull(int n, std::span<const Point> points, const std::vector<bool>& selected, int& hullCount,
               std::vector<int>& hullIndices, std::vector<Point>& hullPoints)
{
    Hull hull = HullOfSelection(n, points, selected);
    hullCount = static_cast<int>(hull.Vertices.size());
    if (hullCount == 0)
        return hull;
    hullIndices.clear();
    hullPoints.clear();
    for (const WorkPoint& v : hull.Vertices) {
        hullIndices.push_back(v.Index);
        hullPoints.push_back(points[v.Index - 1]);
    }
    return hull;
}

template <class Point>
void InsideFlags(int n, std::span<const Point> points, const std::vector<bool>& selected, const Hull& hull,
                 std::vector<int>& insideFlags)
{
    insideFlags.assign(n, 0);
    for (int i = 0; i < n; ++i) {
        const WorkPoint w = ToWork(points[i]);
        insideFlags[i] = selected[i] ? 1 : CrossingParity(hull, w.A, w.B);
    }
}

int UsableCount(int n, std::size_t points, std::size_t selected)
{
    return std::max(0, std::min({n, static_cast<int>(points), static_cast<int>(selected)}));
}

template <class Entry>
void StableSortByFirst(std::vector<Entry>& list)
{
    std::stable_sort(list.begin(), list.end(), [](const Entry& l, const Entry& r) { return l.A < r.A; });
}

} // namespace

long double PointLineDistance(ScreenPoint P, ScreenPoint A, ScreenPoint B)
{
    return PointLineDistanceReal({static_cast<long double>(P.x), static_cast<long double>(P.y)},
                                 {static_cast<long double>(A.x), static_cast<long double>(A.y)},
                                 {static_cast<long double>(B.x), static_cast<long double>(B.y)});
}

long double PointLineDistanceReal(const PlanePointAB& P, const PlanePointAB& A, const PlanePointAB& B)
{
    long double K, M, N;
    LineSlopeIntercept(K, M, N, A.a, A.b, B.a, B.b);
    return (K * P.a + M * P.b + N) / std::sqrt(K * K + M * M);
}

void SortHullPointsInt(std::vector<HullEntryInt>& list) { StableSortByFirst(list); }
void SortHullPointsReal(std::vector<HullEntryReal>& list) { StableSortByFirst(list); }

void ScreenPointsHull(int n, std::span<const ScreenPoint> points, const std::vector<bool>& selected, bool recompute,
                      int& hullCount, std::vector<int>& hullIndices, std::vector<ScreenPoint>& hullPoints,
                      std::vector<int>& insideFlags)
{
    if (!recompute) {
        const int count = std::clamp(hullCount, 0, static_cast<int>(hullIndices.size()));
        hullPoints.resize(count);
        for (int k = 0; k < count; ++k) {
            const int index = hullIndices[k];
            if (index >= 1 && index <= static_cast<int>(points.size()))
                hullPoints[k] = points[index - 1];
        }
        return;
    }
    n = UsableCount(n, points.size(), selected.size());
    const Hull hull = StoreHull(n, points, selected, hullCount, hullIndices, hullPoints);
    if (hullCount == 0)
        return;
    InsideFlags(n, points, selected, hull, insideFlags);
}

void PointsHullWithArea(int n, std::span<const PlanePointAB> points, const std::vector<bool>& selected,
                        int& hullCount, std::vector<int>& hullIndices, std::vector<PlanePointAB>& hullPoints,
                        std::vector<int>& insideFlags, long double& area, long double& perimeter)
{
    n = UsableCount(n, points.size(), selected.size());
    const Hull hull = StoreHull(n, points, selected, hullCount, hullIndices, hullPoints);
    area = 0.0L;
    perimeter = 0.0L;
    if (hullCount == 0)
        return;
    for (const HullEdge& e : hull.Edges) {
        const WorkPoint& p1 = hull.Vertices[e.End1];
        const WorkPoint& p2 = hull.Vertices[e.End2];
        perimeter += std::hypot(p2.A - p1.A, p2.B - p1.B);
    }
    PolygonAreaIndexed(hullCount, hullIndices, points, area);
    InsideFlags(n, points, selected, hull, insideFlags);
}

void PolygonAreaIndexed(int count, std::span<const int> indices, std::span<const PlanePointAB> points,
                        long double& area)
{
    area = 0.0L;
    count = std::min(count, static_cast<int>(indices.size()));
    if (count < 3)
        return;
    for (int k = 0; k < count; ++k)
        if (indices[k] < 1 || indices[k] > static_cast<int>(points.size()))
            return;
    long double sum = 0.0L;
    for (int k = 0; k < count; ++k) {
        const PlanePointAB& previous = points[indices[(k + count - 1) % count] - 1];
        const PlanePointAB& current = points[indices[k] - 1];
        sum += (current.a - previous.a) * (current.b + previous.b) / 2.0L;
    }
    area = std::fabs(sum) * 1e-6L;
}

void PolygonAreaKm2(int n, const RouteRecord& route, long double& area)
{
    area = 0.0L;
    if (n < 3 || n >= kRouteSlots)
        return;
    long double sum = 0.0L;
    for (int k = 2; k <= n + 1; ++k)
        sum += (route.X[k] - route.X[k - 1]) * (route.Y[k] + route.Y[k - 1]) / 2.0L;
    area = std::fabs(sum) * 1e-6L;
}

void PolygonCentroid(int count, std::span<const PlanePointAB> points, long double& centroidA, long double areaKm2,
                     long double& centroidB)
{
    count = std::min(count, static_cast<int>(points.size()));
    centroidA = centroidB = 0.0L;
    if (count <= 0)
        return;
    if (!(areaKm2 > 0.0L)) {
        for (int i = 0; i < count; ++i) {
            centroidA += points[i].a / count;
            centroidB += points[i].b / count;
        }
        return;
    }
    const long double f = 1.0L / (6.0L * areaKm2 * 1e6L);
    long double sumA = 0.0L, sumB = 0.0L;
    for (int i = 0; i < count; ++i) {
        const PlanePointAB& p = points[i];
        const PlanePointAB& q = points[(i + 1) % count];
        const long double c = p.a * q.b - q.a * p.b;
        sumA += (p.a + q.a) * c;
        sumB += (p.b + q.b) * c;
    }
    centroidA = std::fabs(f * sumA);
    centroidB = std::fabs(f * sumB);
}

} // namespace zx
