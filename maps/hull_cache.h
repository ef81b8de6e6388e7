#pragma once

// The hull of the computed points: its area and perimeter are kept until the
// points change, the list of hull vertices until the frame is outdated; a
// redraw after a pan only refills the vertices' pixels.

#include "core/line_geometry.h"
#include "maps/view_model.h"

#include <span>
#include <vector>

namespace zx {

struct HullCache {
    long double AreaKm2 = 0.0L;
    long double PerimeterM = 0.0L;
    int ScreenHullCount = 0;
    std::vector<int> ScreenHullIndices;
    bool operator==(const HullCache&) const = default;
};

extern HullCache computedHull;

// Area and perimeter, recomputed when outdated (the flag is then cleared).
void UpdateHullFigures(HullCache& cache, std::span<const JtskPoint> points, bool& outdated);
// The hull polygon in pixels, its vertex list recomputed when outdated.
std::vector<ScreenPoint> ScreenHullPolygon(HullCache& cache, std::span<const ScreenPoint> pixels, bool& outdated);
// The hull of the pixels, always computed anew.
std::vector<ScreenPoint> FreshScreenHull(std::span<const ScreenPoint> pixels);

} // namespace zx
