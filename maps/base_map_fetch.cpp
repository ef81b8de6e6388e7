/*
 * Fetches the base pictures of the user and transformation maps and the overlays drawn over them.
 * Per-source pictures and URLs go to baseMapStore, and per-layer success flags to
 * mapState.LayerLoadOk. FetchBaseMap resets the flags and picks a white background, the kept
 * picture or a download. A download is a GetMap file, a WMTS or REST tile mosaic, with attempts, a
 * survey-tile fallback and blank retries. FetchBaseMap then updates the kept copy and adds the
 * shaded relief; DrawBackgroundLayers adds the comparative, WMS and label overlays. For the user
 * map the download also fetches the historical picture, and LoadComparisonMaps later uses the
 * frame saved for that window.
 */
#include "maps/base_map_fetch.h"

#include "core/image_files.h"
#include "core/jpeg_codec.h"
#include "core/png_codec.h"
#include "core/rounding.h"
#include "core/service_catalogue.h"
#include "core/temp_map.h"
#include "core/web_access.h"
#include "maps/base_map_requests.h"
#include "maps/blend_state.h"
#include "maps/map_state.h"
#include "maps/overlay_drawing.h"
#include "maps/tile_mosaic.h"
#include "maps/wms_overlays.h"
#include "maps/wms_settings.h"

#include <fstream>

namespace zx {

BaseMapStore baseMapStore;

namespace {

constexpr int kMostAttempts = 3;

// LastGetMapFrame is indexed by this window number, while Kept and LastBaseMapUrl are indexed by
// the source itself.
int WindowOf(int source)
{
    return source == kUserMapSource ? 0 : 1;
}

bool& BusyFlagOf(int source)
{
    return source == kUserMapSource ? baseMapStore.TileFetchBusyUserMap : baseMapStore.TileFetchBusyTransMap;
}

// One WMTS mosaic at a time per window: a second request while one is built
// (from events pumped during a download) fails instead of interleaving.
bool WmtsMosaic(int source, int kind, const TileRange& range, int width, int height, RasterImage& picture,
                bool urlService = false)
{
    // The flag is cleared after the fetch whatever its result, so a failed mosaic does not block
    // the next one.
    bool& busy = BusyFlagOf(source);
    if (busy)
        return false;
    busy = true;
    const bool ok = FetchTileMosaic(range, WmtsTileLoader(kind, range.level, urlService), width, height, picture);
    busy = false;
    return ok;
}

TileRange SurveyRange(int kind, int zoom, const ViewBounds& bounds)
{
    return kind == kSurvey3Mosaic ? CalcSurvey3TileRange(zoom, bounds) : CalcSurvey2TileRange(zoom, bounds);
}

// With plainGet the body is written to the temp file and the stream is checked after close, so a
// failed write also fails. Either way the file must be a valid image.
bool DownloadPicture(const std::string& url, const std::string& file, bool plainGet)
{
    if (plainGet) {
        std::string body;
        EnsureTempMap();
        if (!LibraryHttpGet(url, body))
            return false;
        std::ofstream out(TempMapFile(file), std::ios::binary | std::ios::trunc);
        out.write(body.data(), static_cast<std::streamsize>(body.size()));
        out.close();
        if (!out)
            return false;
    } else if (!TempMapDownload(url, file)) {
        return false;
    }
    return IsValidImageFile(TempMapFile(file));
}

// The request frame of the view as it stands.  The layers over a rebuilt
// background take it rather than the window's last fetched frame: the
// transformation map's other view may have been fetched since, and a
// background rebuilt over its saved base picture fetches nothing.
std::string FrameOfView(int source)
{
    const ViewGeometry& view = ViewOf(mapState, source);
    return GetMapFrame(view.Bounds, view.PictureWidth, view.PictureHeight + kPictureStrip);
}

bool Usable(const std::string& file)
{
    return MapImageHasContent(TempMapFile(file));
}

// A blank answer is asked for again until it has content, at most three tests in all.
bool BlankRetries(const std::string& url, const std::string& file)
{
    // A failed download counts as a test. For example, blank, then blank again, then usable gives
    // true after three tests.
    bool usable = Usable(file);
    for (int tests = 1; !usable && tests < kMostAttempts; ++tests)
        usable = DownloadPicture(url, file, false) && Usable(file);
    return usable;
}

// The answer file as a picture of the whole size: a smaller answer lies on white.
bool DecodeInto(const std::string& file, int width, int height, RasterImage& picture)
{
    RasterImage decoded;
    const std::filesystem::path path = TempMapFile(file);
    // A .png extension picks the PNG decoder; anything else is read as JPEG. A larger answer is
    // cropped to width×height from the top-left corner, four bytes per pixel.
    const bool ok = path.extension() == ".png" ? LoadPngFile(path, decoded) : LoadJpegFile(path, decoded);
    if (!ok)
        return false;
    RasterImage sized(width, height);
    const int w = std::min(width, decoded.width), h = std::min(height, decoded.height);
    for (int y = 0; y < h; ++y)
        std::copy_n(decoded.pixel(0, y), static_cast<std::size_t>(w) * 4, sized.pixel(0, y));
    picture = std::move(sized);
    return true;
}

void FetchHistoricalPicture(const ViewGeometry& view, const std::string& frame, int width, int height)
{
    BlendState& b = blendState;
    LayerFlags& flags = mapState.LayerLoadOk;
    // The state is reset first, so every early return below leaves no historical picture unless
    // the base map itself is the historical one.
    b.HistPictureState = kNoHistPicture;
    const int t = view.MapType;
    if (((t == 3 || t == 4) && b.BlendWithSurvey) || (t == 7 && !b.BlendWithSurvey)) {
        b.HistPictureState = kBaseMapIsHistorical;
        return;
    }
    // Beyond the zoom limit of map type 4 nothing is fetched, and flags[2] keeps the true set by
    // FetchBaseMap.
    if (b.BlendWithSurvey && view.Zoom > MaxZoomByMapType[4])
        return;
    bool ok = false;
    if (b.BlendWithSurvey) {
        const std::string url = HistoricalPictureRequest(frame);
        const std::string file = "hist.jpg";
        ok = DownloadPicture(url, file, false);
        if (!ok) {
            RasterImage mosaic;
            std::string unsaved;  // a failed mosaic leaves the layer marked as failed
            // GetMap is tried first. If it fails, a survey-2 WMTS mosaic saved as hist.jpg takes
            // its place, and the blank retries then ask the GetMap URL again.
            ok = WmtsMosaic(kUserMapSource, kSurvey2Mosaic, CalcSurvey2TileRange(view.Zoom, view.Bounds), width,
                            height, mosaic, true) &&
                 SaveBitmapByExtension(TempMapFile(file), mosaic, unsaved);
        }
        ok = ok && BlankRetries(url, file) && DecodeInto(file, width, height, baseMapStore.Historical);
    } else {
        const TileRange range = CalcOrtho1950sTileRange(view.Zoom, view.Bounds);
        // Without survey blending, the 1950s orthophoto tiles go straight into the historical
        // picture.
        ok = FetchTileMosaic(range, RestTileLoader(range.level), width, height, baseMapStore.Historical);
    }
    flags[2] = ok;
    if (ok)
        b.HistPictureState = kHistPictureLoaded;
}

// Downloads the base picture into working; false when it failed.
bool DownloadBaseMap(int source, const ViewGeometry& view, const std::string& frame, int width, int height,
                     RasterImage& working)
{
    const BaseMapRequest request = BaseMapRequestFor(view.MapType, view.Zoom, frame, width, height);
    EnsureTempMap();
    // The plain library GET is used only for the user map on its first use.
    const bool plainGet = source == kUserMapSource && mapState.FirstMapUse;
    bool ok = false;
    // Up to three attempts of the same path are made, stopping at the first success.
    for (int attempt = 0; attempt < kMostAttempts && !ok; ++attempt) {
        switch (request.path) {
        case BaseMapPath::Rest1950s: {
            const TileRange range = CalcOrtho1950sTileRange(view.Zoom, view.Bounds);
            ok = FetchTileMosaic(range, RestTileLoader(range.level), width, height, working);
            break;
        }
        case BaseMapPath::WmtsOrthophoto:
            ok = WmtsMosaic(source, kOrthophotoMosaic, CalcOrthoWmtsTileRange(view.Zoom, view.Bounds), width, height,
                            working);
            break;
        case BaseMapPath::GetMap: ok = DownloadPicture(request.url, request.file, plainGet); break;
        }
    }
    bool fallback = false;
    // With a tile fallback, a GetMap file without content counts as a failure and the survey
    // mosaic is built instead.
    if (request.tileFallback != 0) {
        ok = ok && Usable(request.file);
        if (!ok) {
            fallback = true;
            ok = WmtsMosaic(source, request.tileFallback,
                            SurveyRange(request.tileFallback, view.Zoom, view.Bounds), width, height, working);
        }
    }
    // Blank retries apply only to a GetMap file, never after the fallback mosaic.
    if (!fallback && ok && request.blankRetries)
        ok = BlankRetries(request.url, request.file);
    // The URL is recorded even when the download failed.
    baseMapStore.LastBaseMapUrl.at(static_cast<std::size_t>(source)) = request.url;
    if (source == kUserMapSource)
        FetchHistoricalPicture(view, frame, width, height);
    // Only the GetMap path leaves a file to decode; the mosaics have already filled working. With
    // blankIsWhite a decoded file without content counts as a failure.
    if (ok && request.path == BaseMapPath::GetMap && !fallback) {
        ok = DecodeInto(request.file, width, height, working);
        if (ok && request.blankIsWhite)
            ok = Usable(request.file);
    }
    // A failure leaves a white picture of the full size.
    if (!ok)
        working = RasterImage(width, height);
    return ok;
}

} // namespace

void FetchBaseMap(int source, RasterImage& visible)
{
    ViewGeometry& view = ViewOf(mapState, source);
    LayerFlags& flags = mapState.LayerLoadOk;
    // Every flag starts true; each fetch below clears only its own flag on failure.
    for (bool& ok : flags)
        ok = true;
    mapState.AnyLayerFailed = false;
    const int width = view.PictureWidth, height = view.PictureHeight + kPictureStrip;
    const std::string frame = FrameOfView(source);
    // The frame is saved before any download. LoadComparisonMaps reads the one saved for window 0.
    baseMapStore.LastGetMapFrame.at(static_cast<std::size_t>(WindowOf(source))) = frame;
    RasterImage& kept = baseMapStore.Kept.at(static_cast<std::size_t>(source));
    const bool hidden = view.BaseMapHidden, changed = mapState.ViewChanged;
    const RasterImage background(width, height);  // the background colour of every map type: white
    RasterImage working;
    // There are three cases. A hidden base with an unchanged view gives white. A base map switched
    // off shows the kept picture, or white when none is kept, without downloading. Otherwise the
    // base is downloaded.
    if (hidden && !changed) {
        working = background;
        if (source == kUserMapSource)
            blendState.HistPictureState = kNoHistPicture;
    } else if (!mapState.BaseMapOn) {
        visible = kept.empty() ? background : kept;
    } else {
        flags[1] = DownloadBaseMap(source, view, frame, width, height, working);
    }
    if (source == kUserMapSource) {
        blendState.HistPictureReady = blendState.HistPictureState == kHistPictureLoaded;
        blendState.ComparisonMapsLoaded = false;
    }
    // When the base is off and not hidden, visible keeps the picture set in the second case above.
    if (mapState.BaseMapOn || hidden)
        visible = changed && hidden ? background : working;
    // A changed, hidden view keeps the downloaded picture that is not shown. A view that is not
    // hidden keeps what is shown. A hidden view that did not change keeps the old copy.
    if (mapState.BaseMapOn) {
        if (changed && hidden)
            kept = working;
        else if (!hidden)
            kept = visible;
    }
    // BaseMapOn is set back to true, so switching the base map off applies to this call only.
    mapState.BaseMapOn = true;
    // The shaded relief over every view that asks for it, whatever the path above.
    const WmsSettings& w = wmsSettings;
    if (!(w.WmsDataShown && w.WmsAnyOverlayOn && w.WmsHeightsOn && w.Styles.HeightSwitch[4] && view.Zoom >= 5))
        return;
    PngPicture relief;
    const bool loaded = TempMapDownload(ReliefRequest(frame), "wms.png") && IsValidImageFile(TempMapFile("wms.png")) &&
                        LoadPngPicture(TempMapFile("wms.png"), relief);
    flags[8] = loaded;
    if (!loaded)
        return;
    OverlayOptions options;
    // For example, a relief strength of 55 gives opacity 200.
    options.opacity = static_cast<int>(255 - RoundToInt(w.ReliefStrength));
    options.inverted = w.ReliefFromSouthEast;
    DrawOverlayPicture(visible, relief, options);
}

void FetchComparativeLayers(int source, RasterImage& visible)
{
    const ViewGeometry& view = ViewOf(mapState, source);
    const WmsSettings& w = wmsSettings;
    const std::string frame = FrameOfView(source);
    const std::string file = "mapa.png";
    // With variant 2 above zoom 17, a file without content also counts as a failure.
    bool loaded = TempMapDownload(ComparativeLayersRequest(w.ComparativeVariant, w.WmsGroupFlags, frame), file) &&
                  IsValidImageFile(TempMapFile(file));
    if (loaded && w.ComparativeVariant == 2 && view.Zoom > 17)
        loaded = Usable(file);
    PngPicture layers;
    loaded = loaded && LoadPngPicture(TempMapFile(file), layers);
    mapState.LayerLoadOk[17] = loaded;
    if (!loaded)
        return;
    OverlayOptions options;
    options.opacity = OpacityOfPercent(w.ComparativeVariant == 1 ? w.ThematicLayersOpacity : w.CurrentOrthoOpacity);
    DrawOverlayPicture(visible, layers, options);
}

void FetchWmsOverlays(int source, RasterImage& visible)
{
    const std::string frame = FrameOfView(source);
    RunOverlayRequests(visible, WmsOverlayRequests(ViewOf(mapState, source), frame, wmsSettings),
                       mapState.LayerLoadOk);
}

void FetchLabelsOverlay(int source, RasterImage& visible)
{
    const std::string frame = FrameOfView(source);
    RunOverlayRequests(visible, LabelsOverlayRequests(ViewOf(mapState, source), frame), mapState.LayerLoadOk);
}

void DrawBackgroundLayers(int source, RasterImage& visible)
{
    const ViewGeometry& view = ViewOf(mapState, source);
    const WmsSettings& w = wmsSettings;
    // Comparative layers are drawn only over map type 7 whose base loaded: variant 1 above zoom
    // 10, or variant 2 at any zoom.
    const bool comparativeZoom = (w.ComparativeVariant == 1 && view.Zoom > 10) || w.ComparativeVariant == 2;
    if (view.MapType == 7 && mapState.LayerLoadOk[1] && comparativeZoom && w.WmsComparativeOn && w.WmsDataShown)
        FetchComparativeLayers(source, visible);
    if (w.WmsDataShown && w.WmsAnyOverlayOn)
        FetchWmsOverlays(source, visible);
    // The labels are requested over every view.
    FetchLabelsOverlay(source, visible);
}

bool LoadComparisonMaps()
{
    // The frame saved for the user-map window is used, not the current view. Both pictures pass
    // through mapa.png in turn, each decoded before the next download overwrites it.
    const std::string& frame = baseMapStore.LastGetMapFrame[0];
    const int width = mapState.UserMap.PictureWidth, height = mapState.UserMap.PictureHeight + kPictureStrip;
    const auto load = [&](const std::string& url, RasterImage& picture) {
        const std::filesystem::path file = TempMapFile("mapa.png");
        EnsureTempMap();
        return WebHttpClient(url, file) && IsValidImageFile(file) && DecodeInto("mapa.png", width, height, picture);
    };
    const bool ortho = load(ComparisonOrthophotoRequest(frame), baseMapStore.ComparisonOrthophoto);
    const bool map = load(ComparisonMapRequest(mapState.UserMap.Zoom, frame), baseMapStore.ComparisonMap);
    blendState.ComparisonFrame = frame;
    // Both loads always run, but the maps count as loaded only when both succeed.
    blendState.ComparisonMapsLoaded = ortho && map;
    return blendState.ComparisonMapsLoaded;
}

std::string FailedLayersHint(int mapType)
{
    std::string hint;
    // Each layer from 1 to kMapLayerCount whose flag is false adds its name and a CRLF line break.
    // Layer 1 over map type 7 also gets a note when the 1950s service token is empty.
    for (int k = 1; k <= kMapLayerCount; ++k) {
        if (mapState.LayerLoadOk[static_cast<std::size_t>(k)])
            continue;
        hint += mapState.LayerNames[static_cast<std::size_t>(k)];
        if (k == 1 && mapType == 7 && serviceCatalogue.Ortho1950sToken.empty())
            hint += " (chybí přístupový klíč služby)";
        hint += "\r\n";
    }
    return hint;
}

} // namespace zx
