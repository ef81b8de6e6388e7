// Background imagery: tile mosaics decoded, placed and cut out, the same
// through a loopback tile server, and the per-pixel work of the overlay, the
// colour adjustment and the blends over an 800 × 620 picture.

#include "core/jpeg_codec.h"
#include "core/service_catalogue.h"
#include "core/settings.h"
#include "core/web_access.h"
#include "maps/colour_adjust.h"
#include "maps/historical_blend.h"
#include "maps/overlay_drawing.h"
#include "maps/tile_mosaic.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using zx::RasterImage;

// A 256 × 256 tile with some texture, so that JPEG has work to do.
RasterImage Tile(int seed)
{
    // Each channel is derived from the seed and position and truncated to a byte: with seed 3,
    // pixel (10, 20) gets 10 ^ 3 = 9, 20 + 21 = 41 and 200 >> 6 = 3.
    RasterImage tile(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            std::uint8_t* p = tile.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x ^ seed);
            p[1] = static_cast<std::uint8_t>(y + seed * 7);
            p[2] = static_cast<std::uint8_t>((x * y) >> 6);
        }
    return tile;
}

std::filesystem::path TileFolder()
{
    // Written once on first call and reused by every mosaic benchmark: 0.jpg to 39.jpg, each made
    // by Tile with its own number as the seed.
    static const std::filesystem::path folder = [] {
        const std::filesystem::path f = std::filesystem::temp_directory_path() / "zx_bench_tiles";
        std::filesystem::create_directories(f);
        std::string unsaved;
        for (int i = 0; i < 40; ++i)
            zx::SaveJpegFile(f / (std::to_string(i) + ".jpg"), Tile(i), unsaved);
        return f;
    }();
    return folder;
}

zx::TileRange RangeOf(int columns, int rows, int width, int height)
{
    // RangeOf(5, 4, 800, 620) gives last column 4, last row 3 and edges 100, 70, 900, 690; the
    // range always starts at (100, 70).
    zx::TileRange r;
    r.defined = true;
    r.lastColumn = columns - 1;
    r.lastRow = rows - 1;
    r.left = 100;
    r.top = 70;
    r.right = r.left + width;
    r.bottom = r.top + height;
    return r;
}

void MosaicOfFiles(benchmark::State& state, int columns, int rows, int width, int height)
{
    const std::filesystem::path folder = TileFolder();
    const zx::TileRange range = RangeOf(columns, rows, width, height);
    // Tiles are numbered row by row: with 5 columns, row 2 column 3 reads 13.jpg. The 8 × 5 mosaic
    // uses all 40 files and 5 × 4 uses the first 20. The reference captures hold because the
    // loader is used only inside this function.
    const zx::TileLoader load = [&](int row, int column, RasterImage& tile) {
        return zx::LoadJpegFile(folder / (std::to_string(row * columns + column) + ".jpg"), tile);
    };
    for (auto _ : state) {
        RasterImage picture;
        benchmark::DoNotOptimize(zx::FetchTileMosaic(range, load, width, height, picture));
    }
}

// 20 tiles (5 × 4) cut to 800 × 620; target 25 ms.
void Mosaic20Tiles(benchmark::State& state)
{
    MosaicOfFiles(state, 5, 4, 800, 620);
}

// 40 tiles (8 × 5) cut to 1920 × 1080; target 50 ms.
void Mosaic40TilesFullHd(benchmark::State& state)
{
    MosaicOfFiles(state, 8, 5, 1920, 1080);
}

// 20 WMTS tiles through a loopback server into TempMap; target 120 ms.
void Mosaic20TilesThroughServer(benchmark::State& state)
{
    std::string jpeg;
    {
        // The bytes of one tile file are read once; every request that matches the path is
        // answered with this same JPEG.
        std::ifstream in(TileFolder() / "3.jpg", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        jpeg = bytes.str();
    }
    httplib::Server server;
    server.Get(R"(/arcgis/rest/services/CENIA/.*)",
               [&jpeg](const httplib::Request&, httplib::Response& res) { res.set_content(jpeg, "image/jpeg"); });
    // The server is bound to a free loopback port before the thread starts listening, so the port
    // is known when the URL below is built.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&server] { server.listen_after_bind(); });
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zx_bench_program";
    std::filesystem::create_directories(dir);
    // The program folder and the map service base are pointed at a temporary folder and the
    // loopback server; nothing here restores them afterwards.
    zx::environment.ProgramDir = dir.string() + "/";
    zx::serviceCatalogue.EnvironmentMaps = "http://127.0.0.1:" + std::to_string(port);
    const zx::TileRange range = RangeOf(5, 4, 800, 620);
    for (auto _ : state) {
        RasterImage picture;
        if (!zx::FetchTileMosaic(range, zx::WmtsTileLoader(9, 8, false), 800, 620, picture))
            state.SkipWithError("a tile failed");
    }
    // stop makes listen_after_bind return on the other thread. That thread is then joined before
    // server and jpeg go out of scope.
    server.stop();
    serving.join();
}

RasterImage Map()
{
    // A gradient with channels x, y and x + y, each truncated to a byte.
    RasterImage map(800, 620);
    for (int y = 0; y < 620; ++y)
        for (int x = 0; x < 800; ++x) {
            std::uint8_t* p = map.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = static_cast<std::uint8_t>(x + y);
        }
    return map;
}

// A palette overlay as the cadastral map answers, drawn with a palette map and an opacity; target 5 ms.
void OverlayPalette(benchmark::State& state)
{
    zx::PngPicture overlay;
    overlay.palettised = true;
    overlay.width = 800;
    overlay.height = 620;
    overlay.hasTransparencyChunk = true;
    overlay.palette = {{0, 0, 0}, {0, 0, 0}, {255, 0, 0}, {0, 0, 255}};
    overlay.paletteAlpha = {0, 255, 255, 255};
    overlay.indices.resize(800 * 620);
    for (std::size_t i = 0; i < overlay.indices.size(); ++i)
        overlay.indices[i] = static_cast<std::uint8_t>(i % 7 < 4 ? 0 : i % 4);
    zx::OverlayOptions options;
    options.opacity = 200;
    options.paletteMap = {0, 0x00FF00, 0xFF0000, 0x0000FF};
    RasterImage picture = Map();
    // Every pass draws onto the same picture, so each one starts from the previous pass's result.
    for (auto _ : state)
        zx::DrawOverlayPicture(picture, overlay, options);
}

// Grey with brightness and contrast; target 5 ms.
void ColourAdjustment(benchmark::State& state)
{
    const RasterImage map = Map();
    for (auto _ : state) {
        // The copy is left out of the timing. A fresh copy each pass keeps the adjustment from
        // working on its own output.
        state.PauseTiming();
        RasterImage picture = map;
        state.ResumeTiming();
        zx::ApplyMapColourAdjustment(picture, zx::kAdjustGreyContrast, false, 20, 30);
    }
}

// The relief filter; target 5 ms.
void ReliefAdjustment(benchmark::State& state)
{
    const RasterImage map = Map();
    for (auto _ : state) {
        // As above: timing is paused for the copy, so only the relief filter is measured.
        state.PauseTiming();
        RasterImage picture = map;
        state.ResumeTiming();
        zx::ApplyMapColourAdjustment(picture, zx::kAdjustRelief, false, 0, 0);
    }
}

// The whole-picture blend with an adjusted historical picture; target 5 ms.
void WholePictureBlend(benchmark::State& state)
{
    const RasterImage historical(800, 620, 120, 80, 40);
    const RasterImage composed = Map();
    RasterImage target = composed;
    // Built once, outside the loop. Its address goes into the blend's inputs, so it must outlive
    // every call.
    const zx::ChannelTable adjust = zx::BrightnessContrastTable(10, 20);
    for (auto _ : state)
        zx::BlendHistoricalMap(target, {historical, composed, &adjust}, 50, 800, 600);
}

// A linear circular lens of radius 250 pixels; target 5 ms.
void CircleLensBlend(benchmark::State& state)
{
    const RasterImage historical(800, 620, 120, 80, 40);
    const RasterImage composed = Map();
    RasterImage target = composed;
    zx::ViewGeometry view;
    view.Zoom = 12;
    // Edges are computed once from zoom 12 before the passes. The lens state is made fresh each
    // pass with radius 250 at (400, 300).
    zx::ComputeViewEdges(view);
    for (auto _ : state) {
        zx::BlendState lens;
        lens.LensRadius = 250;
        lens.LensCentrePixel = {400, 300};
        zx::BlendHistoricalLens(target, {historical, composed}, view, lens);
    }
}

} // namespace

// Registered outside the anonymous namespace, all in milliseconds to match the targets above.
BENCHMARK(Mosaic20Tiles)->Unit(benchmark::kMillisecond);
BENCHMARK(Mosaic40TilesFullHd)->Unit(benchmark::kMillisecond);
BENCHMARK(Mosaic20TilesThroughServer)->Unit(benchmark::kMillisecond);
BENCHMARK(OverlayPalette)->Unit(benchmark::kMillisecond);
BENCHMARK(ColourAdjustment)->Unit(benchmark::kMillisecond);
BENCHMARK(ReliefAdjustment)->Unit(benchmark::kMillisecond);
BENCHMARK(WholePictureBlend)->Unit(benchmark::kMillisecond);
BENCHMARK(CircleLensBlend)->Unit(benchmark::kMillisecond);
