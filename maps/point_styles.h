#pragma once

// The point styles of the transformation map, per point set and map type,
// and the fixed colours of the markers.

#include "maps/map_types.h"
#include "widgets/tcolor.h"

#include <array>
#include <cstdint>

namespace zx {

// A colour of the map: RGBColor makes one.
using MapColour = TColor;

struct PointStyleTables {
    std::array<int, kMapTypeCount> IdentPointShapeByMapType{};
    std::array<MapColour, kMapTypeCount> IdentPointColourByMapType{};
    std::array<int, kMapTypeCount> IdentPointSizeByMapType{};
    std::array<int, kMapTypeCount> ComputedPointShapeByMapType{};
    std::array<MapColour, kMapTypeCount> ComputedPointColourByMapType{};
    std::array<int, kMapTypeCount> ComputedPointSizeByMapType{};
    PointStyleTables();
    bool operator==(const PointStyleTables&) const = default;
};

extern PointStyleTables pointStyles;

// The dialog's hand-over: set 1 identical points, 2 computed points.
struct PointStyleDialogState {
    int PointStyleSet = 2;
    int PointStyleMapType = kInitialMapType;
    MapColour PointStyleColour = 0;
    bool PointStyleAccepted = false;
    bool operator==(const PointStyleDialogState&) const = default;
};

extern PointStyleDialogState pointStyleDialog;

struct PointStyleChoice {
    MapColour colour = 0;
    int size = 5;
    int shape = 1;
    bool hideComputed = false;  // "nevykreslovat"
};

// Writes the choice for the map type, or for every type; set 2 also switches
// the computed points on or off.
void ApplyPointStyle(PointStyleTables& tables, int set, int mapType, bool allMapTypes, const PointStyleChoice& choice,
                     bool& computedPointsVisible);

// Fixed marker colours by map type.
MapColour SearchMarkerColour(int mapType);
MapColour ElevationMarkerColour(int mapType);
MapColour HullColour(int mapType);
MapColour SelectionFrameColour(int mapType);
// The registered points' basic style before the layer settings change it.
MapColour BasicLayerStartColour(int mapType);

} // namespace zx
