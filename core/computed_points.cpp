/*
 * Defines the shared computed-point list and its flags, and fills a point's hint record from the
 * global conversion results. Those results must already hold that point's conversion when
 * AddMapPoint runs.
 */
#include "core/computed_points.h"

#include "core/conversion_state.h"
#include "core/input_kinds.h"

namespace zx {

ComputedPoints computedPoints;
ComputedPointFlags computedPointFlags;

PointFileViewInfo ViewInfoOfConversion(const std::string& name, const std::string& description, long double x,
                                       long double y)
{
    const ConversionState& c = conversion;
    PointFileViewInfo info;
    info.Name = name;
    info.Description = description;
    info.JtskY = y;
    info.JtskX = x;
    info.Height = c.PointHeight;
    // A point typed in WGS84 shows its typed texts, not the recomputed ones.
    const bool typedWgs84 = c.InputEcho.Kind == kKindGeoWgs84;
    info.LatitudeText = typedWgs84 ? c.InputEcho.Text1 : c.DmsTexts[3];
    info.LongitudeText = typedWgs84 ? c.InputEcho.Text2 : c.DmsTexts[4];
    info.EtrsLatitudeText = c.DmsTexts[7];
    info.EtrsLongitudeText = c.DmsTexts[8];
    return info;
}

void AddMapPoint(int index, const std::string& name, const std::string& description, bool infoOnly)
{
    ComputedPoints& list = computedPoints;
    const auto k = static_cast<std::size_t>(index);
    const ComputedPointXY& xy = list.ComputedPointsXY[k];
    PointFileViewInfo& info = list.ComputedPointInfo[k];
    info = ViewInfoOfConversion(name, description, xy.X, xy.Y);
    // Set after the whole record is replaced, because ViewInfoOfConversion leaves Number at 0.
    info.Number = index;
    if (infoOnly)
        return;
    // Count is set to index rather than incremented, so adding points out of order leaves a count
    // that follows the last call.
    list.PointFileStats.Count = index;
    list.PointFileStats.Points[k] = {xy.X, xy.Y, conversion.PointHeight};
}

} // namespace zx
