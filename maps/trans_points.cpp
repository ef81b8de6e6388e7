/*
 * Fills the shared TransPoints with the main window's single computed point, and extracts the
 * S-JTSK coordinates of the computed-point and identical-point lists.
 */
#include "maps/trans_points.h"

namespace zx {

TransPoints transPoints;

void SetSingleComputedPoint(TransPoints& points, const PointFileViewInfo& point)
{
    // Every computed list is replaced by one entry with link 0. Clearing the file state makes
    // ComputedHullWanted false and leaves the caption naming no file.
    points.TransComputedPoints.assign(1, TransMapPoint{point.JtskX, point.JtskY, "vypočtený bod", {}});
    points.ShpPointLinks.assign(1, 0);
    points.TransComputedCount = 1;
    points.PointsFromFile = false;
    points.PointsFile.clear();
    points.TransComputedInfo.assign(1, point);
    points.TransComputedInfo[0].Name = "vypočtený bod";
    points.ComputedShapeLines = false;
}

namespace {

// The coordinates of the first count records, never beyond the list.
std::vector<JtskPoint> CoordinatesOf(const std::vector<TransMapPoint>& records, int count)
{
    std::vector<JtskPoint> result;
    // A negative count yields no points, and a count past the list stops at its size.
    const auto n = std::min(records.size(), static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < n; ++i)
        result.push_back({records[i].X, records[i].Y});
    return result;
}

} // namespace

std::vector<JtskPoint> ComputedPointCoordinates(const TransPoints& points)
{
    return CoordinatesOf(points.TransComputedPoints, points.TransComputedCount);
}

std::vector<JtskPoint> IdentPointCoordinates(const TransPoints& points)
{
    // Adding one includes record 0, the centre, along with records 1..last.
    return CoordinatesOf(points.TransIdentPoints, points.TransIdentLastIndex + 1);
}

} // namespace zx
