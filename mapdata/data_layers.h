#pragma once

// The data layers of the user map: layer 0 is the basic editable layer (the
// registered points), layers 1..UserLayerCount point files shown for
// reference.  Colours are RGB with red in the low byte.

#include <array>
#include <cstdint>
#include <string>

namespace zx {

inline constexpr int kUserLayerCapacity = 20;
inline constexpr int kLayerTableSize = kUserLayerCapacity + 1;

// Font and background of the point names.
struct UserPointText {
    std::string FontName = "MS Sans Serif";
    std::uint32_t FontColour = 0;
    bool Bold = true, Italic = false, Underline = false, StrikeOut = false;
    int FontSize = 6;
    std::uint32_t BackgroundColour = 0xFFFFFF;
    bool Transparent = false;
};

struct DataLayers {
    int UserLayerCount = 0;
    std::array<std::string, kLayerTableSize> UserLayerFiles{};
    std::array<bool, kLayerTableSize> UserLayerVisible{};
    std::array<std::uint32_t, kLayerTableSize> UserLayerColors{};
    std::array<std::uint32_t, kLayerTableSize> UserLayerOrthoColors{};
    std::array<int, kLayerTableSize> UserLayerSymbols{};
    std::array<int, kLayerTableSize> UserLayerSymbolSizes{};
    std::array<std::string, kLayerTableSize> UserLayerLegends{};
    std::array<bool, kLayerTableSize> UserLayerHasShapes{};
    std::array<bool, kLayerTableSize> UserLayerHasTrack{};
    std::array<bool, kLayerTableSize> UserLayerDrawTrack{};
    std::array<long double, kLayerTableSize> UserLayerRouteLength{};

    bool BasicLayerVisible = true;
    bool BasicLayerHasPoints = false;
    bool LayerLegendShown = false;
    int LayerLegendCorner = 1;  // 1 top left, 2 top right
    bool ShpLayerShowPoints = false;
    bool ShpLayerShowShapes = true;

    // The registered points' style on the map.
    std::array<std::uint32_t, 12> UserPointColorByMapType{};
    int UserPointSymbol = 12;
    int UserPointMarkerSymbol = 12;
    int UserPointSymbolSize = 4;

    UserPointText PointNameStyle{};

    DataLayers();
};

extern DataLayers dataLayers;

// The user map's "Zavřít": every added layer removed, track flags cleared.
void RemoveAllDataLayers(DataLayers& layers);

} // namespace zx
