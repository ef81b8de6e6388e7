#include "maps/trans_points.h"

namespace zx {

TransPoints transPoints;

void SetSingleComputedPoint(TransPoints& points, long double x, long double y)
{
    points.TransComputedPoints.assign(1, TransMapPoint{x, y, "vypočtený bod", {}});
    points.ShpPointLinks.assign(1, 0);
    points.TransComputedCount = 1;
    points.PointsFromFile = false;
    points.ComputedShapeLines = false;
}

std::vector<JtskPoint> ComputedPointCoordinates(const TransPoints& points)
{
    std::vector<JtskPoint> result;
    for (int i = 0; i < points.TransComputedCount && i < static_cast<int>(points.TransComputedPoints.size()); ++i)
        result.push_back({points.TransComputedPoints[static_cast<std::size_t>(i)].X,
                          points.TransComputedPoints[static_cast<std::size_t>(i)].Y});
    return result;
}

std::vector<JtskPoint> IdentPointCoordinates(const TransPoints& points)
{
    std::vector<JtskPoint> result;
    for (int i = 0; i <= points.TransIdentLastIndex && i < static_cast<int>(points.TransIdentPoints.size()); ++i)
        result.push_back({points.TransIdentPoints[static_cast<std::size_t>(i)].X,
                          points.TransIdentPoints[static_cast<std::size_t>(i)].Y});
    return result;
}

} // namespace zx
