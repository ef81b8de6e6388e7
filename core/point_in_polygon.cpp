/*
 * Counts how often a horizontal ray from the point towards larger first coordinates crosses the
 * ring, edge by edge, and calls the point inside when the count is odd; each edge looks at its
 * neighbours to decide how a touched vertex or an edge lying on the ray counts.
 */
#include "core/point_in_polygon.h"

#include "core/line_geometry.h"
#include "core/point_set_geometry.h"

#include <algorithm>

namespace zx {
namespace {

struct Span {
    long double min, max;
};

Span SecondRange(const PolygonEdge& e) { return {std::min(e.b1, e.b2), std::max(e.b1, e.b2)}; }

// The edges before and after a vertex lie on opposite sides of the ray's line.
bool OppositeSides(const Span& one, const Span& other) { return one.min == other.max || other.min == one.max; }

} // namespace

bool PointInPolygon(int edgeCount, std::span<const PolygonEdge> edges, bool rounded, long double pa, long double pb,
                    long double e)
{
    const int count = std::min(edgeCount, static_cast<int>(edges.size()));
    if (count <= 0)
        return false;
    // The ray's second point; only the line matters, since crossings at or left of pa are skipped
    // below.
    const long double rayA = e + 100.0L;
    int crossings = 0;
    for (int k = 0; k < count; ++k) {
        const PolygonEdge& edge = edges[k];
        const PolygonEdge& previous = edges[(k + count - 1) % count];
        const PolygonEdge& next = edges[(k + 1) % count];
        const Span range = SecondRange(edge);
        const Span previousRange = SecondRange(previous);
        const Span nextRange = SecondRange(next);

        long double ia = 0.0L, ib = 0.0L;
        bool parallel = false;
        if (rounded) {
            int ra = 0, rb = 0;
            IntersectLinesRounded(ra, rb, parallel, edge.a1, edge.b1, edge.a2, edge.b2, pa, pb, rayA, pb);
            ia = ra;
            ib = rb;
        } else {
            IntersectLines(ia, ib, parallel, edge.a1, edge.b1, edge.a2, edge.b2, pa, pb, rayA, pb);
        }

        // An edge on the ray's line at or right of pa counts once when its neighbours lie on
        // opposite sides and twice when they lie on the same side, so only the first changes the
        // parity.
        if (parallel) {
            const bool onRayLine = PointLineDistanceReal({pa, pb}, {edge.a1, edge.b1}, {edge.a2, edge.b2}) == 0.0L;
            if (!onRayLine || edge.a2 < pa)
                continue;
            if (OppositeSides(previousRange, nextRange)) {
                if (edge.a1 >= pa)
                    ++crossings;
            } else {
                ++crossings;
                if (edge.a1 >= pa)
                    ++crossings;
            }
            continue;
        }
        if (ia <= pa)
            continue;
        // Strictly between the edge's ends: an edge from b = 0 to 10 crossed at ib = 5 counts,
        // while ib = 0 or 10 is left to the vertex rule so that a vertex is not counted twice.
        if (range.min < ib && ib < range.max)
            ++crossings;
        if (ia == edge.a2 && ib == edge.b2 && OppositeSides(range, nextRange)) {
            const bool turns = rounded ? nextRange.min != nextRange.max : range.min != nextRange.min;
            if (turns)
                ++crossings;
        }
    }
    return crossings % 2 == 1;
}

} // namespace zx
