#pragma once

// The points that the callers hand to the map window of the transformation's
// points before they open a view, with the pixel positions the last redraw
// gave them (the hints and hit tests read those).

#include "core/computed_points.h"
#include "core/line_geometry.h"
#include "localparams/ident_points.h"
#include "maps/view_model.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace zx {

inline constexpr int kTransPointCapacity = 10000;

struct TransMapPoint {
    long double X = 0.0L;  // S-JTSK
    long double Y = 0.0L;
    std::string Name;
    ScreenPoint Screen{};
    bool operator==(const TransMapPoint&) const = default;
};

struct TransPoints {
    // IdentView: record 0 the centre of the local computation, 1..last the
    // identical points; the selection says which take part.
    std::vector<TransMapPoint> TransIdentPoints;
    int TransIdentLastIndex = 0;
    // Entry k for record k, the ticks of the local-parameter window's list;
    // a record without an entry counts as not ticked.
    std::vector<bool> TransIdentSelection;
    // The points converted from a file, drawn in IdentView on request.
    std::vector<JtskPoint> SecondPointList;

    // ComputedView: records 0..count − 1.
    std::vector<TransMapPoint> TransComputedPoints;
    int TransComputedCount = 0;
    // The hint texts of the computed points, entry k for record k.
    std::vector<PointFileViewInfo> TransComputedInfo;
    // Per computed point the point it is joined to by a line shapefile (0 none).
    std::vector<std::int32_t> ShpPointLinks;
    bool PointsFromFile = false;
    // The file the points came from, as the caption names it: it changes
    // with the list, not with every run, so the map never names a file whose
    // points it does not hold.
    std::string PointsFile;
    bool ComputedShapeLines = false;

    bool ShowFilePointsInIdentView = false;
    bool ShowDatabasePoints = false;
    bool ShowShapePolygons = false;
    bool operator==(const TransPoints&) const = default;
};

extern TransPoints transPoints;

// The single computed point of the main window, named "vypočtený bod", with
// the hint texts of its conversion (its height and geographic positions).
void SetSingleComputedPoint(TransPoints& points, const PointFileViewInfo& point);
// The points of the last batch run (records 1..count of the computed-point
// list), at most the capacity, read from the file named file.
void SetBatchComputedPoints(TransPoints& points, int count, const auto& mapPointData, const auto& shpLinks,
                            bool shapeLines, const std::string& file)
{
    points.TransComputedPoints.clear();
    points.ShpPointLinks.clear();
    const int n = std::min(count, kTransPointCapacity);
    for (int i = 1; i <= n; ++i) {
        const auto& p = mapPointData[static_cast<std::size_t>(i)];
        points.TransComputedPoints.push_back({p.X, p.Y, p.Name, {}});
        points.ShpPointLinks.push_back(shpLinks[static_cast<std::size_t>(i)]);
    }
    points.TransComputedCount = n;
    points.PointsFromFile = true;
    points.PointsFile = file;
    points.ComputedShapeLines = shapeLines;
}

// The hull of the computed points (figures, "plocha") belongs to the points of
// a file, and only while their run has not declined the work for a large set;
// the single computed point has none.
inline bool ComputedHullWanted(const TransPoints& points)
{
    return points.PointsFromFile && computedPointFlags.FilePointsAvailable;
}

// The identical points of the local-parameter window as IdentView records
// (record 0 the centre): record k is listed point k and takes part when its
// tick is set; a record beyond the list does not.  The points of the last
// batch run (records 1..count of the computed-point list) go beside them, to
// be drawn on request.
void SetIdentViewPoints(TransPoints& points, const IdentListState& idents, int count, const auto& computedXY)
{
    points.TransIdentPoints.clear();
    for (const IdentMapRecord& r : idents.IdentMapPoints)
        points.TransIdentPoints.push_back({r.X, r.Y, r.Name, {}});
    points.TransIdentLastIndex = std::max(0, static_cast<int>(points.TransIdentPoints.size()) - 1);
    points.TransIdentSelection.assign(points.TransIdentPoints.size(), false);
    for (std::size_t k = 1; k < points.TransIdentPoints.size() && k <= idents.IdentPointList.size(); ++k)
        points.TransIdentSelection[k] = idents.IdentPointList[k - 1].Tick;
    points.SecondPointList.clear();
    for (int i = 1; i <= count; ++i) {
        const auto& p = computedXY[static_cast<std::size_t>(i)];
        points.SecondPointList.push_back({p.X, p.Y});
    }
}

std::vector<JtskPoint> ComputedPointCoordinates(const TransPoints& points);
std::vector<JtskPoint> IdentPointCoordinates(const TransPoints& points);

} // namespace zx
