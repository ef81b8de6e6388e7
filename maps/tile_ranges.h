#pragma once

// Which tiles of a tile matrix cover a view, and where the view lies in the
// mosaic of those tiles.  All four matrices are in S-JTSK: columns run from
// the origin towards smaller Y (west to east), rows towards larger X.

#include "maps/view_model.h"

namespace zx {

inline constexpr int kTileSize = 256;

struct TileRange {
    bool defined = false;  // false where the matrix has no level for the zoom
    int level = 0;         // zoom − 4
    int firstRow = 0, lastRow = 0;
    int firstColumn = 0, lastColumn = 0;
    // The view's part of the mosaic in mosaic pixels, right and bottom exclusive.
    int left = 0, top = 0, right = 0, bottom = 0;

    int Columns() const { return lastColumn - firstColumn + 1; }
    int Rows() const { return lastRow - firstRow + 1; }
};

// The 1950s orthophoto (REST tile cache): its origin moves with the centre of
// the picture by 0.00012 of the distance from Y 726000, X 942177.
TileRange CalcOrtho1950sTileRange(int zoom, const ViewBounds& bounds);
// The national orthophoto WMTS ("jtsk:epsg:102067"), levels 0-14.
TileRange CalcOrthoWmtsTileRange(int zoom, const ViewBounds& bounds);
// The III. and II. military survey WMTS ("default028mm"), levels 0-10.
TileRange CalcSurvey3TileRange(int zoom, const ViewBounds& bounds);
TileRange CalcSurvey2TileRange(int zoom, const ViewBounds& bounds);

} // namespace zx
