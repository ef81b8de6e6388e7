/*
 * Holds fixed tables of zoom limits per map type and of resolution per zoom, and the lookups that
 * index them. Map types are indices 0..11 into parallel arrays, and a zoom is offset by
 * kLowestZoom into the resolution table.
 */
#include "maps/map_types.h"

#include <stdexcept>

namespace zx {

// Indexed by map type. Each type's minimum here is at most its maximum in the next table, which
// lets ClampZoomToMapType apply the two limits in turn.
const std::array<int, kMapTypeCount> MinZoomByMapType{6, 6, 9, 6, 11, 9, 13, 6, 5, 8, 13, 6};
const std::array<int, kMapTypeCount> MaxZoomByMapType{16, 18, 18, 15, 15, 18, 18, 17, 18, 14, 18, 18};

namespace {

// Holds one entry per zoom from kLowestZoom to kHighestZoom, each half the one before, so zoom 4
// is slot 0 and zoom 18 is slot 14.
constexpr std::array<long double, kHighestZoom - kLowestZoom + 1> kResolutions{
    2048.0L, 1024.0L, 512.0L, 256.0L, 128.0L, 64.0L, 32.0L, 16.0L, 8.0L, 4.0L, 2.0L, 1.0L, 0.5L, 0.25L, 0.125L};

} // namespace

long double ZoomResolution(int zoom)
{
    // A zoom off the ladder throws instead of reading past the table. For example, zoom 10 reads
    // slot 6, which is 32 m.
    if (zoom < kLowestZoom || zoom > kHighestZoom)
        throw std::out_of_range("zoom outside the ladder");
    return kResolutions[static_cast<std::size_t>(zoom - kLowestZoom)];
}

const std::string& MapTypeName(int mapType)
{
    static const std::array<std::string, kMapTypeCount> names{
        "základní TOPO", "ortofotomapa", "ortofotomapa + popis", "historická - II.VM",
        "historická - II.VM + popis", "DMÚ 25", "ZABAGED", "ortofotomapa 50. léta",
        "RETM", "III.VM - spec. 1:75 000", "státní mapa 1:5 000", "OpenStreetMap"};
    // at() throws std::out_of_range for a map type outside 0..11.
    return names.at(static_cast<std::size_t>(mapType));
}

bool InColourAdjustMapTypes(int mapType)
{
    return mapType == 1 || mapType == 2 || mapType == 3 || mapType == 4 || mapType == 7 || mapType == 9;
}

bool IsOrthophotoMapType(int mapType)
{
    return mapType == 1 || mapType == 2 || mapType == 7;
}

int ClampZoomToMapType(int zoom, int mapType)
{
    const auto t = static_cast<std::size_t>(mapType);
    // Only this read is bounds-checked, and it guards the plain reads after it. For type 4
    // (11..15), zoom 17 becomes 15 and zoom 8 becomes 11.
    if (zoom > MaxZoomByMapType.at(t))
        zoom = MaxZoomByMapType[t];
    if (zoom < MinZoomByMapType[t])
        zoom = MinZoomByMapType[t];
    return zoom;
}

} // namespace zx
