#include "mapdata/data_layers.h"

namespace zx {

DataLayers dataLayers;

namespace {

constexpr std::uint32_t kNavy = 0x800000;    // RGB(0, 0, 128)
constexpr std::uint32_t kYellow = 0x00FFFF;  // RGB(255, 255, 0)

bool Orthophoto(int mapType) { return mapType == 1 || mapType == 2 || mapType == 7; }

} // namespace

DataLayers::DataLayers()
{
    for (int t = 0; t < 12; ++t)
        UserPointColorByMapType[static_cast<std::size_t>(t)] = Orthophoto(t) ? kYellow : kNavy;
    UserLayerVisible[0] = true;
    UserLayerColors[0] = UserPointColorByMapType[0];
    UserLayerOrthoColors[0] = UserPointColorByMapType[1];
    UserLayerSymbols[0] = 12;
    UserLayerSymbolSizes[0] = 4;
}

void RemoveAllDataLayers(DataLayers& layers)
{
    layers.UserLayerCount = 0;
    layers.UserLayerHasTrack.fill(false);
    layers.UserLayerDrawTrack.fill(false);
    layers.BasicLayerVisible = true;
}

} // namespace zx
