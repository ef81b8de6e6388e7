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
    bool operator==(const UserPointText&) const = default;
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
    bool operator==(const DataLayers&) const = default;
};

extern DataLayers dataLayers;

// The user map's "Zavřít": every added layer removed, track flags cleared.
void RemoveAllDataLayers(DataLayers& layers);

inline constexpr std::uint32_t kDefaultLayerColor = 0x000000;       // black
inline constexpr std::uint32_t kDefaultLayerOrthoColor = 0x00FFFF;  // yellow
inline constexpr int kDefaultLayerSymbolSize = 4;
inline constexpr int kMinLayerSymbolSize = 3, kMaxLayerSymbolSize = 12;

// A layer appended with the values of a new layer (visible, black, yellow on
// orthophotos, circle, size 4, no legend, no track); returns its index, or 0
// (nothing changed) when 20 layers are there.  The file is not opened.
int AddDataLayer(DataLayers& layers, const std::string& file);
// Layer k (1..count) removed: the layers above it move down with every
// setting of theirs.  Returns the entry to select afterwards: the one now at
// k, the new last, or the basic layer when none is left.
int RemoveDataLayer(DataLayers& layers, int k);
// The basic layer's style becomes the registered points' style on every map type.
void ApplyBasicLayerStyle(DataLayers& layers);

// The symbol palette of the layer dialog: codes 1..6 in the upper row and
// 7..12 in the lower, 30 pixels apart.
int PaletteSymbolAt(int x, int y);
// "Délka trasy: 0.850 km" of a track length in metres.
std::string RouteLengthMessage(long double metres);

} // namespace zx
