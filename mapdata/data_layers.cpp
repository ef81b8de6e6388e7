/*
 * Holds the program-wide dataLayers and edits its parallel arrays, where index 0 is the basic
 * layer and indices 1..UserLayerCount are added layers. AddDataLayer fills the slot after the last
 * layer, RemoveDataLayer shifts the higher slots down, and each returns the index to select next.
 * ApplyBasicLayerStyle copies layer 0's colours, symbol and size into the registered points' style
 * for all 12 map types.
 */
#include "mapdata/data_layers.h"

#include "core/c_format.h"

#include <algorithm>
#include <cstdio>

namespace zx {

DataLayers dataLayers;

namespace {

constexpr std::uint32_t kNavy = 0x800000;    // RGB(0, 0, 128)
constexpr std::uint32_t kYellow = 0x00FFFF;  // RGB(255, 255, 0)

// Map types 1, 2 and 7 take the orthophoto colour; every other type takes the normal one.
bool Orthophoto(int mapType) { return mapType == 1 || mapType == 2 || mapType == 7; }

} // namespace

DataLayers::DataLayers()
{
    // Defaults are yellow on orthophoto types and navy elsewhere. Layer 0's two colours are then
    // taken from types 0 (navy) and 1 (yellow).
    for (int t = 0; t < 12; ++t)
        UserPointColorByMapType[static_cast<std::size_t>(t)] = Orthophoto(t) ? kYellow : kNavy;
    UserLayerVisible[0] = true;
    UserLayerColors[0] = UserPointColorByMapType[0];
    UserLayerOrthoColors[0] = UserPointColorByMapType[1];
    UserLayerSymbols[0] = 12;
    UserLayerSymbolSizes[0] = 4;
}

int AddDataLayer(DataLayers& layers, const std::string& file)
{
    // At 20 layers it returns 0, the basic layer's index, and nothing changes.
    if (layers.UserLayerCount >= kUserLayerCapacity)
        return 0;
    // The count is raised first, so the new layer's index is the new count, from 1 to 20, within
    // the 21-slot tables.
    const int n = ++layers.UserLayerCount;
    const auto k = static_cast<std::size_t>(n);
    layers.UserLayerFiles[k] = file;
    layers.UserLayerVisible[k] = true;
    layers.UserLayerColors[k] = kDefaultLayerColor;
    layers.UserLayerOrthoColors[k] = kDefaultLayerOrthoColor;
    layers.UserLayerSymbols[k] = 1;
    layers.UserLayerSymbolSizes[k] = kDefaultLayerSymbolSize;
    layers.UserLayerLegends[k].clear();
    layers.UserLayerHasTrack[k] = false;
    layers.UserLayerDrawTrack[k] = false;
    layers.UserLayerRouteLength[k] = 0.0L;
    return n;
}

int RemoveDataLayer(DataLayers& layers, int k)
{
    const int count = layers.UserLayerCount;
    // An index out of range changes nothing and returns it clamped to 0..count. For example, k =
    // 25 with 3 layers returns 3, and k = -1 returns 0.
    if (k < 1 || k > count)
        return std::min(std::max(k, 0), count);
    // Every array moves down one slot from k upward. The old last slot keeps its values but lies
    // above the new count.
    for (int i = k; i < count; ++i) {
        const auto to = static_cast<std::size_t>(i), from = to + 1;
        layers.UserLayerFiles[to] = layers.UserLayerFiles[from];
        layers.UserLayerVisible[to] = layers.UserLayerVisible[from];
        layers.UserLayerSymbols[to] = layers.UserLayerSymbols[from];
        layers.UserLayerSymbolSizes[to] = layers.UserLayerSymbolSizes[from];
        layers.UserLayerColors[to] = layers.UserLayerColors[from];
        layers.UserLayerOrthoColors[to] = layers.UserLayerOrthoColors[from];
        layers.UserLayerLegends[to] = layers.UserLayerLegends[from];
        layers.UserLayerHasShapes[to] = layers.UserLayerHasShapes[from];
        layers.UserLayerHasTrack[to] = layers.UserLayerHasTrack[from];
        layers.UserLayerDrawTrack[to] = layers.UserLayerDrawTrack[from];
        layers.UserLayerRouteLength[to] = layers.UserLayerRouteLength[from];
    }
    layers.UserLayerCount = count - 1;
    // With 3 layers, removing 1 returns 1 (the former layer 2), and removing 3 returns 2. Removing
    // the only layer returns 0.
    return layers.UserLayerCount == 0 ? 0 : std::min(k, layers.UserLayerCount);
}

void ApplyBasicLayerStyle(DataLayers& layers)
{
    for (int t = 0; t < 12; ++t)
        layers.UserPointColorByMapType[static_cast<std::size_t>(t)] =
            Orthophoto(t) ? layers.UserLayerOrthoColors[0] : layers.UserLayerColors[0];
    layers.UserPointSymbol = layers.UserLayerSymbols[0];
    layers.UserPointMarkerSymbol = layers.UserLayerSymbols[0];
    layers.UserPointSymbolSize = layers.UserLayerSymbolSizes[0];
}

int PaletteSymbolAt(int x, int y)
{
    // Six columns; the palette's last pixels belong to the sixth, not to a seventh.
    const int column = std::clamp((x - 1) / 30 + 1, 1, 6);
    // For example, x = 95 gives (94 / 30) + 1 = 4; x = 181 would give 7 and is clamped to 6. A y
    // of 40 is in the lower row, so the code is 12.
    return column + (y > 34 ? 6 : 0);
}

std::string RouteLengthMessage(long double metres)
{
    // Metres are divided by 1000 before formatting.
    return "Délka trasy: " + FixedInC(metres * 0.001L, 0, 3) + " km";
}

void RemoveAllDataLayers(DataLayers& layers)
{
    // Only the count and the track flags are reset. The other per-layer values stay, and
    // AddDataLayer overwrites them when a slot is reused. The basic layer is made visible again.
    layers.UserLayerCount = 0;
    layers.UserLayerHasTrack.fill(false);
    layers.UserLayerDrawTrack.fill(false);
    layers.BasicLayerVisible = true;
}

} // namespace zx
