#pragma once

// Point-in-polygon test by counting the crossings of a ray towards growing
// first coordinate with the polygon's edges, with the vertex and horizontal
// edge rules of the republic test.

#include <span>

namespace zx {

// One edge from (a1, b1) to (a2, b2); the end of an edge is the start of the
// next and the last edge closes the ring.
struct PolygonEdge {
    long double a1 = 0.0L, b1 = 0.0L;
    long double a2 = 0.0L, b2 = 0.0L;
};

// True when (pa, pb) lies inside the ring of the first edgeCount edges.  The
// ray's line runs through the point and (e + 100, pb), so e must not be
// pa − 100; only crossings at a larger first coordinate than pa count.
// rounded: crossings are rounded to whole units (polygons on screen).
bool PointInPolygon(int edgeCount, std::span<const PolygonEdge> edges, bool rounded, long double pa, long double pb,
                    long double e);

} // namespace zx
