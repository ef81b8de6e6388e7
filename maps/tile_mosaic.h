#pragma once

// Tile mosaics: every tile of a range is loaded and placed side by side, and
// the view's rectangle is cut out of the mosaic onto the whole picture by
// nearest neighbour: picture pixel x takes mosaic column
// left + floor((x + 0.5) × (right − left) / width), and likewise for rows.
// Picture pixels whose source lies outside the mosaic (clamped matrix edges)
// stay as they were.

#include "core/raster_image.h"
#include "maps/tile_ranges.h"

#include <functional>
#include <string>

namespace zx {

// One tile (256 × 256) by row and column; false fails the mosaic.
using TileLoader = std::function<bool(int row, int column, RasterImage& tile)>;

bool BuildMosaic(const TileRange& range, const TileLoader& load, RasterImage& mosaic);
void CutOutMosaic(const RasterImage& mosaic, const TileRange& range, RasterImage& picture);

// Mosaic and cut-out onto a white width × height picture; false (picture
// untouched) when the range is undefined or a tile fails.
bool FetchTileMosaic(const TileRange& range, const TileLoader& load, int width, int height, RasterImage& picture);

// Tile requests: the WMTS of the mosaic kind (1, 2 the national orthophoto,
// 3, 4 the II., 9 the III. military survey) and the 1950s REST cache, which
// is empty while the catalogue holds no access token.
std::string WmtsTileRequest(int kind, int level, int row, int column);
std::string RestTileRequest(int level, int row, int column);

// Loaders of the three services through TempMap's tile files.  The orthophoto
// tiles are PNG, the others JPEG or, when a service answers so, PNG.
// urlService: through the desktop's URL download (the historical mosaic).
TileLoader WmtsTileLoader(int kind, int level, bool urlService);
TileLoader RestTileLoader(int level);

} // namespace zx
