#pragma once

// Plane geometry of point sets for the map tools and the local-parameter
// tools: the convex hull of the selected points, which unselected points lie
// inside it, polygon areas and centroids.  Points are (a, b) in the order the
// caller passes them (S-JTSK callers pass metres).

#include "core/line_geometry.h"
#include "core/measured_route.h"

#include <span>
#include <vector>

namespace zx {

struct PlanePointAB {
    long double a = 0.0L;
    long double b = 0.0L;
    bool operator==(const PlanePointAB&) const = default;
};

// Signed distance of P from the line AB; points on one side share a sign.
long double PointLineDistance(ScreenPoint P, ScreenPoint A, ScreenPoint B);
long double PointLineDistanceReal(const PlanePointAB& P, const PlanePointAB& A, const PlanePointAB& B);

// One selected point of a hull computation: its input index counted from 1.
struct HullEntryInt {
    int Index = 0;
    int A = 0, B = 0;
};
struct HullEntryReal {
    int Index = 0;
    long double A = 0.0L, B = 0.0L;
};

// Ascending by the first coordinate; equal ones keep their order.
void SortHullPointsInt(std::vector<HullEntryInt>& list);
void SortHullPointsReal(std::vector<HullEntryReal>& list);

// Convex hull of the selected points (the first n of points and selected).
// Exact duplicates count once; a point within 0.01 of the segment between two
// others is no vertex.  The vertices start at the point of least first
// coordinate (the earliest selected of equal ones) and go first towards its
// neighbour of lesser first coordinate.  hullIndices are input indices
// counted from 1.  insideFlags (n entries): 1 for a selected point, for an
// unselected one the parity of the crossings of the line of its second
// coordinate with the hull edges beyond it.  Fewer than three hull vertices:
// hullCount 0 and the vectors are left as they were.
//
// Without recompute, hullCount and hullIndices are the caller's from an
// earlier call and only hullPoints are refilled from the points (the same
// hull after the view moved).
void ScreenPointsHull(int n, std::span<const ScreenPoint> points, const std::vector<bool>& selected, bool recompute,
                      int& hullCount, std::vector<int>& hullIndices, std::vector<ScreenPoint>& hullPoints,
                      std::vector<int>& insideFlags);

// The same for plane points, with the perimeter (m) and the area (km²) of the
// hull; both 0 for a hull of fewer than three vertices.
void PointsHullWithArea(int n, std::span<const PlanePointAB> points, const std::vector<bool>& selected,
                        int& hullCount, std::vector<int>& hullIndices, std::vector<PlanePointAB>& hullPoints,
                        std::vector<int>& insideFlags, long double& area, long double& perimeter);

// Area in km² (from m²) of the closed polygon through points[indices[k] − 1],
// k = 0 .. count − 1 (indices count from 1); 0 for fewer than 3 vertices or
// an index outside the points.
void PolygonAreaIndexed(int count, std::span<const int> indices, std::span<const PlanePointAB> points,
                        long double& area);

// Area in km² of the route's vertices 1 .. n + 1 (n = route.Count) taken as
// they stand: a closed route repeats its first vertex in slot n + 1.  0 for
// n < 3 or a count beyond the route's slots.
void PolygonAreaKm2(int n, const RouteRecord& route, long double& area);

// Centroid of the closed polygon points[0 .. count − 1] whose area in km² is
// given.  A polygon without area has none: the mean of its vertices stands in.
void PolygonCentroid(int count, std::span<const PlanePointAB> points, long double& centroidA, long double areaKm2,
                     long double& centroidB);

} // namespace zx
