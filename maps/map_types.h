#pragma once

// The twelve map types of both map windows and the zoom ladder they share.
// Resolutions are read from the table, never computed, so that every part of
// the map code agrees to the last bit on what a zoom level means.

#include <array>
#include <string>

namespace zx {

inline constexpr int kMapTypeCount = 12;
inline constexpr int kInitialMapType = 8;  // "RETM"
inline constexpr int kLowestZoom = 4;
inline constexpr int kHighestZoom = 18;

extern const std::array<int, kMapTypeCount> MinZoomByMapType;
extern const std::array<int, kMapTypeCount> MaxZoomByMapType;

// Ground size of one pixel in metres at zoom 4..18: 2048 m down to 0.125 m.
long double ZoomResolution(int zoom);

// The list items of the map-type choice, Windows-1250.
const std::string& MapTypeName(int mapType);

// The types whose base map may be colour-adjusted.
bool InColourAdjustMapTypes(int mapType);
// The orthophoto types 1, 2 and 7, on which the styles switch to light colours.
bool IsOrthophotoMapType(int mapType);

// Clamped to the type's maximum, then to its minimum.
int ClampZoomToMapType(int zoom, int mapType);

} // namespace zx
