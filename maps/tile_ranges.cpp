/*
 * Computes, for a zoom and the view bounds, which tiles of one of four tile matrices cover the
 * view and where the view lies in pixels of their mosaic. Each Calc function checks that the zoom
 * has a level, builds a Matrix from the origin, resolution and optional last-index tables, and
 * hands it to RangeIn, which does the shared arithmetic.
 */
#include "maps/tile_ranges.h"

#include "core/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace zx {

namespace {

// Inches to metres and the 0.28 mm pixel in inches of the WMTS standard.
constexpr long double kInchMetres = 0.0254000508001016L;
constexpr long double kStandardPixelInches = 0.011023632463274768L;

// The last valid column and row index per level, indexed by level.
constexpr std::array<int, 15> kOrthoLastColumn = {0, 1, 3, 7, 15, 31, 62, 124, 248, 496, 992, 1985, 3971, 7943, 15886};
constexpr std::array<int, 15> kOrthoLastRow = {0, 1, 2, 5, 10, 20, 40, 80, 160, 321, 643, 1286, 2572, 5144, 10288};
constexpr std::array<int, 11> kSurvey3LastColumn = {1, 2, 4, 8, 16, 33, 66, 132, 265, 531, 1062};
constexpr std::array<int, 11> kSurvey3LastRow = {0, 1, 2, 5, 10, 20, 41, 83, 167, 335, 670};
constexpr std::array<int, 11> kSurvey2LastColumn = {1, 2, 4, 8, 16, 31, 61, 122, 243, 485, 970};
constexpr std::array<int, 11> kSurvey2LastRow = {1, 2, 3, 5, 10, 19, 37, 74, 148, 296, 591};

struct Matrix {
    long double originY;
    long double originX;
    long double resolution;          // metres per tile pixel at the level
    std::span<const int> lastColumn;  // empty: no clamp
    std::span<const int> lastRow;
};

// Truncation sends small negative quotients to 0, so a view edge just beyond the origin still
// starts at tile 0.
int Whole(long double value)
{
    return static_cast<int>(TruncTowardZero(value));
}

// Tiles up to the edge; an edge exactly on a tile edge takes no tile beyond it.
int LastIndex(long double distance, long double tile)
{
    // With tile 256, distance 512 gives last index 1, while 513 gives 2.
    int n = Whole(distance / tile);
    if (distance > n * tile)
        ++n;
    return n - 1;
}

TileRange RangeIn(const Matrix& m, int zoom, const ViewBounds& b)
{
    TileRange range;
    range.defined = true;
    range.level = zoom - kLowestZoom;
    const long double r = m.resolution;
    const long double tile = kTileSize * r;
    range.firstColumn = Whole((m.originY - b.Y_left) / tile);
    range.firstRow = Whole((b.X_top - m.originX) / tile);
    range.lastColumn = LastIndex(m.originY - b.Y_right, tile);
    range.lastRow = LastIndex(b.X_bottom20 - m.originX, tile);
    // Only matrices with tables are clamped. When the view lies wholly outside, first and last
    // clamp to the same edge tile.
    if (!m.lastColumn.empty()) {
        const int maxColumn = m.lastColumn[static_cast<std::size_t>(range.level)];
        const int maxRow = m.lastRow[static_cast<std::size_t>(range.level)];
        range.firstColumn = std::clamp(range.firstColumn, 0, maxColumn);
        range.lastColumn = std::clamp(range.lastColumn, 0, maxColumn);
        range.firstRow = std::clamp(range.firstRow, 0, maxRow);
        range.lastRow = std::clamp(range.lastRow, 0, maxRow);
    }
    // The mosaic's corner is taken from the clamped first indexes, so left, top, right and bottom
    // may be negative or run past the mosaic. CutOutMosaic skips those pixels.
    const long double mosaicLeftY = m.originY - range.firstColumn * tile;
    const long double mosaicTopX = m.originX + range.firstRow * tile;
    // For example, origin Y 925000, r = 1 and Y_left 924900 give first column Whole(100 / 256) = 0
    // and left = 100 pixels.
    range.left = static_cast<int>(RoundToInt((mosaicLeftY - b.Y_left) / r));
    range.top = static_cast<int>(RoundToInt((b.X_top - mosaicTopX) / r));
    range.right = static_cast<int>(RoundToInt((mosaicLeftY - b.Y_right) / r));
    range.bottom = static_cast<int>(RoundToInt((b.X_bottom20 - mosaicTopX) / r));
    return range;
}

long double WmtsResolution(long double scaleAtLevel0, int level)
{
    // The scale halves with each level, so the resolution halves too.
    return scaleAtLevel0 / std::ldexp(1.0L, level) * kInchMetres * kStandardPixelInches;
}

bool LevelIn(int zoom, std::size_t levels)
{
    // A zoom below kLowestZoom, or one whose level reaches the table length, has no level and
    // yields an undefined range.
    return zoom >= kLowestZoom && static_cast<std::size_t>(zoom - kLowestZoom) < levels;
}

} // namespace

TileRange CalcOrtho1950sTileRange(int zoom, const ViewBounds& b)
{
    // Levels 0-14 are allowed, and there are no clamp tables, so the range is never clamped.
    if (!LevelIn(zoom, 15))
        return {};
    const long double cy = (b.Y_left + b.Y_right) / 2.0L;
    const long double cx = (b.X_top + b.X_bottom20) / 2.0L;
    // The resolution starts at 2048 metres per pixel and halves per level, so level 3 gives 256.
    const Matrix m{919977.0L + 0.00012L * (cy - 726000.0L), 920002.0L + 0.00012L * (cx - 942177.0L),
                   2048.0L / std::ldexp(1.0L, zoom - kLowestZoom), {}, {}};
    return RangeIn(m, zoom, b);
}

TileRange CalcOrthoWmtsTileRange(int zoom, const ViewBounds& b)
{
    if (!LevelIn(zoom, kOrthoLastColumn.size()))
        return {};
    const Matrix m{925000.0L, 920000.0L, WmtsResolution(7315200.0L, zoom - kLowestZoom), kOrthoLastColumn,
                   kOrthoLastRow};
    return RangeIn(m, zoom, b);
}

TileRange CalcSurvey3TileRange(int zoom, const ViewBounds& b)
{
    if (!LevelIn(zoom, kSurvey3LastColumn.size()))
        return {};
    const Matrix m{940000.0L, 900000.0L, WmtsResolution(7315214.630428341L, zoom - kLowestZoom), kSurvey3LastColumn,
                   kSurvey3LastRow};
    return RangeIn(m, zoom, b);
}

TileRange CalcSurvey2TileRange(int zoom, const ViewBounds& b)
{
    if (!LevelIn(zoom, kSurvey2LastColumn.size()))
        return {};
    const Matrix m{920000.0L, 920000.0L, WmtsResolution(7315214.630428341L, zoom - kLowestZoom), kSurvey2LastColumn,
                   kSurvey2LastRow};
    return RangeIn(m, zoom, b);
}

} // namespace zx
