#pragma once

// The spatial analysis of the points a batch run converted: the convex hull
// of their extreme points with its area and perimeter, their centroid in
// S-JTSK and WGS84, and their lowest, highest and average height.

#include "core/computed_points.h"

#include <string>

namespace zx {

// Computes stats from stats.Points[1..Count] when `outdated`, then clears it;
// otherwise leaves the previous figures.  The hull only for points from a
// file.  The centroid is the hull's (area-weighted) when the hull has an
// area, else the mean of the points.
void AnalyseComputedPoints(PointFileAnalysis& stats, bool& outdated, bool filePointsAvailable);

// The window's texts; "?" for what the points do not give.
struct SpatialAnalysisTexts {
    std::string Count;
    std::string Area, Perimeter;         // "%10.4f", "?" without an area
    std::string CentroidY, CentroidX;    // "%9.2f"
    std::string Latitude, Longitude;     // WGS84 degree-minute-second texts
    std::string Lowest, Highest, Average;  // "%7.2f"
};
SpatialAnalysisTexts SpatialAnalysisTextsOf(const PointFileAnalysis& stats);

} // namespace zx
