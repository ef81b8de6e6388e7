#include "core/computed_points.h"

#include "core/conversion_state.h"
#include "core/input_kinds.h"

namespace zx {

ComputedPoints computedPoints;

void AddMapPoint(int index, const std::string& name, const std::string& description, bool infoOnly)
{
    ComputedPoints& list = computedPoints;
    const ConversionState& c = conversion;
    const auto k = static_cast<std::size_t>(index);
    const ComputedPointXY& xy = list.ComputedPointsXY[k];
    PointFileViewInfo& info = list.ComputedPointInfo[k];
    info.Number = index;
    info.Name = name;
    info.Description = description;
    info.JtskY = xy.Y;
    info.JtskX = xy.X;
    info.Height = c.PointHeight;
    // A point typed in WGS84 shows its typed texts, not the recomputed ones.
    const bool typedWgs84 = c.InputEcho.Kind == kKindGeoWgs84;
    info.LatitudeText = typedWgs84 ? c.InputEcho.Text1 : c.DmsTexts[3];
    info.LongitudeText = typedWgs84 ? c.InputEcho.Text2 : c.DmsTexts[4];
    info.EtrsLatitudeText = c.DmsTexts[7];
    info.EtrsLongitudeText = c.DmsTexts[8];
    if (infoOnly)
        return;
    list.PointFileStats.Count = index;
    list.PointFileStats.Points[k] = {xy.X, xy.Y, c.PointHeight};
}

} // namespace zx
