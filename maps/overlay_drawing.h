#pragma once

// Drawing a decoded overlay picture over a map picture at (0, 0).  Each
// channel of a pixel of opacity a becomes (s × a + d × (255 − a) + 255) div
// 256, s the overlay's colour and d the map's.

#include "core/png_codec.h"
#include "core/raster_image.h"

#include <vector>

namespace zx {

struct OverlayOptions {
    // Every entry or pixel whose opacity is not 0 gets this opacity (at least
    // 1); -1 keeps the picture's own.
    int opacity = -1;
    // Every visible entry or pixel in one colour (red + 256 green + 65536 blue), with its own opacity.
    bool singleColour = false;
    int colour = 0;
    // Palette entry i drawn in paletteMap[i]; entries past its end keep their colour.
    std::vector<int> paletteMap;
    // Each colour drawn as 255 − value per channel.
    bool inverted = false;
};

// The transparent palette entry, never recoloured and never given another
// opacity: the first entry of opacity 0 when the transparency is of the
// on/off kind, else entry 0 (a palette without a transparency chunk too);
// -1 for a picture without a palette.
int TransparentEntry(const PngPicture& picture);

void DrawOverlayPicture(RasterImage& target, const PngPicture& overlay, const OverlayOptions& options);

// The remapping of the cadastral map's palette by each entry's colour:
// black to the maps' colour, (165, 42, 42) to the land register's, the
// purples to the index of cadastral areas', the blues to the parcel points',
// the reds to the building points'; every other entry keeps its colour.
// colours: the five colours in that order.
std::vector<int> CadastralPaletteMap(const PngPicture& picture, const int (&colours)[5]);

// The administrative boundaries: entry 1 the municipalities' colour, entry 2
// the state's; every other entry keeps its colour.
std::vector<int> AdminPaletteMap(const PngPicture& picture, int municipalities, int state);

} // namespace zx
