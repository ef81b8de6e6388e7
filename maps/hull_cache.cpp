/*
 * Keeps the convex-hull figures of the computed points in a HullCache between redraws: the area
 * and perimeter from the S-JTSK points, and the hull's vertex indices for the screen polygon. Each
 * function that takes the flag clears the caller's outdated flag after it runs, so later calls
 * reuse the cache until the caller sets the flag again.
 */
#include "maps/hull_cache.h"

#include "core/point_set_geometry.h"

namespace zx {

HullCache computedHull;

void UpdateHullFigures(HullCache& cache, std::span<const JtskPoint> points, bool& outdated)
{
    if (!outdated)
        return;
    std::vector<PlanePointAB> plane;
    plane.reserve(points.size());
    for (const JtskPoint& p : points)
        plane.push_back({p.Y, p.X});
    const int n = static_cast<int>(plane.size());
    std::vector<bool> selected(plane.size(), true);
    int hullCount = 0;
    std::vector<int> indices;
    std::vector<PlanePointAB> hullPoints;
    std::vector<int> inside;
    cache.AreaKm2 = 0.0L;
    cache.PerimeterM = 0.0L;
    // With fewer than 3 points, the area and perimeter stay 0.
    if (n >= 3)
        PointsHullWithArea(n, plane, selected, hullCount, indices, hullPoints, inside, cache.AreaKm2, cache.PerimeterM);
    outdated = false;
}

namespace {

std::vector<ScreenPoint> HullOf(std::span<const ScreenPoint> pixels, bool recompute, int& count,
                                std::vector<int>& indices)
{
    const int n = static_cast<int>(pixels.size());
    std::vector<ScreenPoint> polygon;
    if (n < 3)
        return polygon;
    std::vector<bool> selected(pixels.size(), true);
    std::vector<int> inside;
    ScreenPointsHull(n, pixels, selected, recompute, count, indices, polygon, inside);
    // A hull with fewer than 3 vertices gives an empty polygon.
    if (count < 3)
        polygon.clear();
    return polygon;
}

} // namespace

std::vector<ScreenPoint> ScreenHullPolygon(HullCache& cache, std::span<const ScreenPoint> pixels, bool& outdated)
{
    // An empty index list forces a recompute, so the first call works even without the flag.
    const bool recompute = outdated || cache.ScreenHullIndices.empty();
    std::vector<ScreenPoint> polygon = HullOf(pixels, recompute, cache.ScreenHullCount, cache.ScreenHullIndices);
    outdated = false;
    return polygon;
}

std::vector<ScreenPoint> FreshScreenHull(std::span<const ScreenPoint> pixels)
{
    int count = 0;
    // The local count and indices leave the shared cache untouched.
    std::vector<int> indices;
    return HullOf(pixels, true, count, indices);
}

} // namespace zx
