/*
 * Loads every tile of a range through a loader, copies the tiles side by side into one mosaic, and
 * samples the view's part of that mosaic onto the picture. FetchTileMosaic runs BuildMosaic and
 * then CutOutMosaic. The loaders made here build a request URL per tile, download it into the
 * temporary map's tile file and decode it from there. Because each tile reuses the same file, it
 * is decoded before the next is fetched, which BuildMosaic's one-at-a-time loop provides.
 */
#include "maps/tile_mosaic.h"

#include "core/image_files.h"
#include "core/jpeg_codec.h"
#include "core/png_codec.h"
#include "core/service_catalogue.h"
#include "core/temp_map.h"
#include "core/web_access.h"

#include <algorithm>
#include <cstring>

namespace zx {

bool BuildMosaic(const TileRange& range, const TileLoader& load, RasterImage& mosaic)
{
    // An undefined or empty range fails before any tile is requested, leaving mosaic untouched.
    if (!range.defined || range.Columns() <= 0 || range.Rows() <= 0)
        return false;
    // Columns 3..5 and rows 10..11 give a 768 × 512 mosaic.
    RasterImage built(range.Columns() * kTileSize, range.Rows() * kTileSize);
    for (int row = range.firstRow; row <= range.lastRow; ++row)
        for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
            RasterImage tile;
            // The first failing tile aborts the whole mosaic. Since mosaic is assigned only at the
            // end, the caller's image is not changed.
            if (!load(row, column, tile))
                return false;
            const int x0 = (column - range.firstColumn) * kTileSize, y0 = (row - range.firstRow) * kTileSize;
            // A tile larger than 256 is cropped. A smaller one fills only part of its cell, and
            // the rest stays as the new image had it. Rows are copied at 4 bytes per pixel.
            const int w = std::min(tile.width, kTileSize), h = std::min(tile.height, kTileSize);
            for (int y = 0; y < h; ++y)
                std::memcpy(built.pixel(x0, y0 + y), tile.pixel(0, y), static_cast<std::size_t>(w) * 4);
        }
    mosaic = std::move(built);
    return true;
}

void CutOutMosaic(const RasterImage& mosaic, const TileRange& range, RasterImage& picture)
{
    const long long spanX = range.right - range.left, spanY = range.bottom - range.top;
    // An empty picture or a zero or inverted span leaves the picture unchanged.
    if (picture.empty() || spanX <= 0 || spanY <= 0)
        return;
    const long long w = picture.width, h = picture.height;
    std::vector<int> sourceColumn(static_cast<std::size_t>(w));
    for (long long x = 0; x < w; ++x)
        sourceColumn[static_cast<std::size_t>(x)] = static_cast<int>(range.left + (2 * x + 1) * spanX / (2 * w));
    for (long long y = 0; y < h; ++y) {
        const long long sy = range.top + (2 * y + 1) * spanY / (2 * h);
        // Rows and columns that fall outside the mosaic are skipped, so those picture pixels keep
        // their earlier value.
        if (sy < 0 || sy >= mosaic.height)
            continue;
        std::uint8_t* out = picture.pixel(0, static_cast<int>(y));
        for (long long x = 0; x < w; ++x, out += 4) {
            const int sx = sourceColumn[static_cast<std::size_t>(x)];
            if (sx < 0 || sx >= mosaic.width)
                continue;
            std::memcpy(out, mosaic.pixel(sx, static_cast<int>(sy)), 4);
        }
    }
}

bool FetchTileMosaic(const TileRange& range, const TileLoader& load, int width, int height, RasterImage& picture)
{
    RasterImage mosaic;
    if (!BuildMosaic(range, load, mosaic))
        return false;
    RasterImage result(width, height);
    CutOutMosaic(mosaic, range, result);
    // The picture is replaced only when the mosaic was built, so a failure leaves it as it was.
    picture = std::move(result);
    return true;
}

std::string WmtsTileRequest(int kind, int level, int row, int column)
{
    std::string prefix;
    // Kinds 1 and 2 go to the orthophoto service. Any other kind goes to the survey service: 9
    // selects the III. survey and every other value the II. survey.
    if (kind == 1 || kind == 2)
        prefix = serviceCatalogue.CadastralGeoportalWms +
                 "/WMTS_ORTOFOTO/WMTService.aspx?SERVICE=WMTS&REQUEST=GetTile&VERSION=1.0.0&LAYER=orto&STYLE=default"
                 "&TILEMATRIXSET=jtsk:epsg:102067&TILEMATRIX=";
    else
        prefix = serviceCatalogue.EnvironmentMaps + "/arcgis/rest/services/CENIA/" +
                 (kind == 9 ? "cenia_rt_III_vojenske_mapovani" : "cenia_rt_II_vojenske_mapovani") +
                 "/MapServer/WMTS?service=WMTS&request=GetTile&version=1.0.0&style=default"
                 "&tilematrixset=default028mm&tilematrix=";
    // The format follows the same split: PNG for kinds 1 and 2, JPEG for the rest.
    return prefix + std::to_string(level) + "&TILEROW=" + std::to_string(row) + "&TILECOL=" + std::to_string(column) +
           (kind == 1 || kind == 2 ? "&FORMAT=image/png" : "&FORMAT=image/jpeg");
}

std::string RestTileRequest(int level, int row, int column)
{
    // The empty result is what RestTileLoader takes as a failed tile.
    if (serviceCatalogue.Ortho1950sToken.empty())
        return {};
    return serviceCatalogue.EnvironmentMaps +
           "/ArcGIS/rest/services/CENIA/cenia_rt_ortofotomapa_historicka/MapServer/tile/" + std::to_string(level) +
           "/" + std::to_string(row) + "/" + std::to_string(column) + "?token=" + serviceCatalogue.Ortho1950sToken;
}

namespace {

bool Decode(const std::filesystem::path& file, RasterImage& tile)
{
    if (!IsValidImageFile(file))
        return false;
    // The decoder is chosen by extension: .png is read as PNG and anything else as JPEG.
    return file.extension() == ".png" ? LoadPngFile(file, tile) : LoadJpegFile(file, tile);
}

// A JPEG tile that arrives as PNG is moved to the PNG tile file and read so.
bool LoadJpegOrPngTile(const std::string& url, bool urlService, RasterImage& tile)
{
    const std::filesystem::path jpeg = TempMapFile(kTileJpgFile);
    // The temporary map must exist before either download path writes into it.
    EnsureTempMap();
    const bool got = urlService ? TempMapDownload(url, kTileJpgFile) : WebHttpClient(url, jpeg);
    if (!got)
        return false;
    FixPngExtension(jpeg);
    std::error_code error;
    // The non-throwing exists overload is used. If the JPEG file no longer exists after the
    // extension check, the tile was moved to the PNG file, which is decoded instead.
    return Decode(std::filesystem::exists(jpeg, error) ? jpeg : TempMapFile(kTilePngFile), tile);
}

} // namespace

TileLoader WmtsTileLoader(int kind, int level, bool urlService)
{
    // The settings are captured by value, so the loader stays usable after this call returns.
    return [kind, level, urlService](int row, int column, RasterImage& tile) {
        const std::string url = WmtsTileRequest(kind, level, row, column);
        // Survey tiles take the JPEG-or-PNG path, while orthophoto tiles are always read as PNG.
        if (kind != 1 && kind != 2)
            return LoadJpegOrPngTile(url, urlService, tile);
        EnsureTempMap();
        const std::filesystem::path png = TempMapFile(kTilePngFile);
        const bool got = urlService ? TempMapDownload(url, kTilePngFile) : WebHttpClient(url, png);
        return got && Decode(png, tile);
    };
}

TileLoader RestTileLoader(int level)
{
    return [level](int row, int column, RasterImage& tile) {
        const std::string url = RestTileRequest(level, row, column);
        // The REST cache never uses the URL download service, and an empty URL fails the tile
        // without any request.
        return !url.empty() && LoadJpegOrPngTile(url, false, tile);
    };
}

} // namespace zx
