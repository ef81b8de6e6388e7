/*
 * Holds the program-wide pair of selection frames and builds a circular frame around computed
 * points. The bounding box of their S-JTSK X and Y gives the frame's centre and radius.
 */
#include "localparams/selection_frame.h"

#include <algorithm>
#include <cmath>

namespace zx {

SelectionFrames selectionFrames;

namespace {

constexpr double kBoxMinimumStart = 2000000.0;
constexpr long double kMinimumFrameRadiusKm = 4.0L;

} // namespace

bool ComputeComputedPointsFrame(const std::vector<JtskPoint>& points, SelectionFrameRecord& frame)
{
    if (points.empty())
        return false;
    frame.Active = true;
    frame.Kind = kFrameCircle;
    // The minima start at 2,000,000 and the maxima at 0, so each real coordinate between them
    // replaces the start values.
    frame.MinX = frame.MinY = kBoxMinimumStart;
    frame.MaxX = frame.MaxY = 0.0;
    for (const JtskPoint& p : points) {
        frame.MinX = std::min(frame.MinX, static_cast<double>(p.X));
        frame.MaxX = std::max(frame.MaxX, static_cast<double>(p.X));
        frame.MinY = std::min(frame.MinY, static_cast<double>(p.Y));
        frame.MaxY = std::max(frame.MaxY, static_cast<double>(p.Y));
    }
    frame.CentreX = std::nearbyint((frame.MinX + frame.MaxX) * 0.5L);
    frame.CentreY = std::nearbyint((frame.MinY + frame.MaxY) * 0.5L);
    const long double extentX = frame.MaxX - frame.MinX, extentY = frame.MaxY - frame.MinY;
    const long double halfExtent = (std::fabs(extentX) >= std::fabs(extentY) ? extentX : extentY) / 2;
    // Example: a box 9,400 m on its larger side gives 4,700 m, nearbyint(4.7) = 5, plus one makes
    // 6 km; a 2,000 m box gives 1 + 1 = 2, which is raised to 4 km.
    frame.DistanceKm = std::max(std::nearbyint(halfExtent * 0.001L) + 1, kMinimumFrameRadiusKm);
    return true;
}

} // namespace zx
