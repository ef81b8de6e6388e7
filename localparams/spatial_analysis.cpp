/*
 * Computes the spatial statistics of converted points and formats them for the window.
 * AnalyseComputedPoints fills the figures in the PointFileAnalysis only while the caller's
 * outdated flag is set, then clears that flag, so repeated calls keep the earlier results.
 * SpatialAnalysisTextsOf turns those stored figures into texts, with "?" wherever they are
 * missing.
 */
#include "localparams/spatial_analysis.h"

#include "core/angle_text.h"
#include "core/jtsk_to_wgs84.h"
#include "core/number_text.h"
#include "core/point_set_geometry.h"

#include <algorithm>
#include <vector>

namespace zx {

namespace {

// Height used for the centroid's conversion to WGS84; the points' own heights play no part in it.
constexpr long double kCentroidHeight = 450.0L;

// Plain mean of Points[1..count]. It is only reached with count above zero, so the divisions are
// defined.
void MeanOfPoints(const PointFileAnalysis& stats, int count, long double& x, long double& y)
{
    long double sx = 0, sy = 0;
    for (int k = 1; k <= count; ++k) {
        sx += stats.Points[k].X;
        sy += stats.Points[k].Y;
    }
    x = sx / count;
    y = sy / count;
}

} // namespace

void AnalyseComputedPoints(PointFileAnalysis& stats, bool& outdated, bool filePointsAvailable)
{
    if (!outdated)
        return;
    // stats.Points is 1-based. The count is clamped to the array's capacity and raised to zero if
    // negative, so a negative Count yields no points at all.
    const int count = std::clamp<int>(stats.Count, 0, kComputedPointCapacity);
    std::vector<PlanePointAB> points(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k)
        points[static_cast<std::size_t>(k - 1)] = {stats.Points[k].X, stats.Points[k].Y};

    stats.Area = 0;
    stats.Perimeter = 0;
    std::vector<PlanePointAB> hull;
    if (filePointsAvailable && count > 0) {
        const std::vector<bool> usable(points.size(), true);
        int hullCount = 0;
        std::vector<int> hullIndices, inside;
        long double perimeter = 0;
        PointsHullWithArea(count, points, usable, hullCount, hullIndices, hull, inside, stats.Area, perimeter);
        // Scaled by 0.001, which turns the S-JTSK metres into kilometres.
        stats.Perimeter = perimeter * 0.001L;
        // The hull is trimmed to the hullCount vertices reported; a negative count is treated as
        // none.
        hull.resize(static_cast<std::size_t>(std::max(hullCount, 0)));
    }

    // The starting values 5000 and -1000 are replaced by any height between them. With no points
    // they remain as the lowest and highest figures.
    long double lowest = 5000, highest = -1000, sum = 0;
    for (int k = 1; k <= count; ++k) {
        const long double h = stats.Points[k].Height;
        sum += h;
        if (h < lowest)
            lowest = h;
        if (!(highest >= h))
            highest = h;
    }
    stats.LowestHeight = lowest;
    stats.HighestHeight = highest;
    stats.AverageHeight = count > 0 ? sum / count : 0;

    if (count == 0) {
        stats.CentroidX = stats.CentroidY = stats.CentroidLatitude = stats.CentroidLongitude = 0;
        stats.LatitudeText = stats.LongitudeText = "?";
    } else {
        // A hull without area (points on a line) has no centroid of its own.
        if (!hull.empty() && stats.Area > 0)
            PolygonCentroid(static_cast<int>(hull.size()), hull, stats.CentroidX, stats.Area, stats.CentroidY);
        else
            MeanOfPoints(stats, count, stats.CentroidX, stats.CentroidY);
        const JtskOnWgs84 centroid = JtskToWgs84(stats.CentroidX, stats.CentroidY, kCentroidHeight);
        stats.CentroidLatitude = centroid.wgs84Latitude;
        stats.CentroidLongitude = centroid.wgs84Longitude;
        stats.LatitudeText = DegToDmsString(stats.CentroidLatitude);
        stats.LongitudeText = DegToDmsString(stats.CentroidLongitude);
    }
    outdated = false;
}

SpatialAnalysisTexts SpatialAnalysisTextsOf(const PointFileAnalysis& stats)
{
    SpatialAnalysisTexts t;
    // Area and perimeter need a hull with area; the other figures need only one point. Collinear
    // points therefore show a centroid but "?" for both area and perimeter.
    const bool any = stats.Count > 0;
    t.Count = std::to_string(stats.Count);
    t.Area = stats.Area > 0 ? FormatFixed(stats.Area, 10, 4) : "?";
    t.Perimeter = stats.Area > 0 ? FormatFixed(stats.Perimeter, 10, 4) : "?";
    t.CentroidY = any ? FormatFixed(stats.CentroidY, 9, 2) : "?";
    t.CentroidX = any ? FormatFixed(stats.CentroidX, 9, 2) : "?";
    t.Latitude = any ? stats.LatitudeText : "?";
    t.Longitude = any ? stats.LongitudeText : "?";
    t.Lowest = any ? FormatFixed(stats.LowestHeight, 7, 2) : "?";
    t.Highest = any ? FormatFixed(stats.HighestHeight, 7, 2) : "?";
    t.Average = any ? FormatFixed(stats.AverageHeight, 7, 2) : "?";
    return t;
}

} // namespace zx
