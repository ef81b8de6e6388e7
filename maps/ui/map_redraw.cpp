/*
 * Builds the three map pictures: the user map, the computed view and the identical-point view.
 * Each redraw resets its RedrawOutcome, gets the background through Background, then paints the
 * foreground with antialiasing off in a fixed order, so later items lie over earlier ones.
 * Background either reuses the last composed background (from keptBackgrounds or its BMP file) or
 * rebuilds it: it fetches a base map or reloads the saved one, applies the colour adjustment and
 * the layers from baseMapSource, adds the defunct names, and saves both files. The state it shares
 * is global: mapState, blendState, baseMapStore, the layer load flags and the screen positions
 * written back into the point stores. Only the user map adds the historical blends over its
 * composed background.
 */
#include "maps/ui/map_redraw.h"

#include "core/etrs_jtsk.h"
#include "core/ident_bin_file.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/temp_map.h"
#include "mapdata/data_layers.h"
#include "mapdata/label_sets.h"
#include "mapdata/point_names.h"
#include "mapdata/user_points.h"
#include "maps/base_map_fetch.h"
#include "maps/blend_state.h"
#include "maps/colour_adjust.h"
#include "maps/defunct_names.h"
#include "maps/historical_blend.h"
#include "maps/hull_cache.h"
#include "maps/map_state.h"
#include "maps/trans_points.h"
#include "maps/wms_settings.h"
#include "maps/ui/map_drawing.h"
#include "maps/ui/symbol_sprites.h"
#include "localparams/ui/ident_point_symbol.h"
#include "platform/qt/image_qt.h"
#include "platform/text_qt.h"

#include <QPainter>

#include <array>
#include <cstdio>
#include <filesystem>

namespace zx {

QImage NewMapPicture(int width, int height)
{
    // The picture has kPictureStrip extra rows below the visible height, all white at first.
    QImage picture(width, height + kPictureStrip, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

namespace {

// Used when no fetch is installed: a white picture with every layer flag set to loaded, so no
// failure is reported.
void WhiteBaseMap(int, const ViewGeometry&, QImage& picture)
{
    picture.fill(Qt::white);
    for (bool& ok : mapState.LayerLoadOk)
        ok = true;
}

} // namespace

// Both functions stay empty until InstallWebImagery sets them; Background and ComposeBackground
// then fall back to a white picture and no layers.
BaseMapSource baseMapSource;

void InstallWebImagery()
{
    baseMapSource.Fetch = [](int source, const ViewGeometry&, QImage& picture) {
        RasterImage base;
        FetchBaseMap(source, base);
        // The fetched raster replaces the picture whole, converted to RGB32 like every other
        // picture here.
        picture = QImageFromRaster(base).convertToFormat(QImage::Format_RGB32);
    };
    baseMapSource.Layers = DrawBackgroundLayers;
}

BackgroundFiles BackgroundFilesOf(int source)
{
    // Indexed by source; base holds the fetched picture and composed holds the finished
    // background, both in the temporary map folder.
    static const char* const base[] = {"BaseMapUser.bmp", "BaseMapIdent.bmp", "BaseMapFile.bmp"};
    static const char* const composed[] = {"TempMapUser.bmp", "TempMapIdent.bmp", "TempMapFile.bmp"};
    const auto s = static_cast<std::size_t>(source);
    return {TempMapFile(base[s]).string(), TempMapFile(composed[s]).string()};
}

namespace {

bool LoadPicture(QImage& picture, const std::string& file)
{
    QImage loaded;
    // Fails on a missing or undecodable file, and also on a file whose size differs from the
    // picture, so a picture of another size is never taken.
    if (!std::filesystem::exists(file) || !loaded.load(QString::fromStdString(file), "BMP"))
        return false;
    if (loaded.size() != picture.size())
        return false;
    picture = loaded.convertToFormat(QImage::Format_RGB32);
    return true;
}

void SavePicture(const QImage& picture, const std::string& file)
{
    EnsureTempMap();
    picture.save(QString::fromStdString(file), "BMP");
}

// The composed background of each view as last saved: while its file is
// there, a reload copies these bits instead of decoding the file again.
std::array<QImage, 3> keptBackgrounds;

bool ReloadComposed(int source, QImage& picture, const std::string& file)
{
    // std::array::at throws for a source outside the array; the kept copy is used only while its
    // file still exists, so deleting the file forces a decode or a rebuild.
    QImage& kept = keptBackgrounds.at(static_cast<std::size_t>(source));
    if (!kept.isNull() && kept.size() == picture.size() && std::filesystem::exists(file)) {
        picture = kept;
        return true;
    }
    return LoadPicture(picture, file);
}

// The saved base picture carries the outcome of its fetch (base map,
// historical map, shaded relief); every layer drawn over it is asked again,
// so an old failure of one of them must not be shown once more.
void ResetLayerFlagsOverSavedBaseMap()
{
    // Index 0 is untouched, and layers 1, 2 and 8 keep the flags their fetch left; every other
    // layer is set to loaded.
    for (int k = 1; k <= kMapLayerCount; ++k)
        if (k != 1 && k != 2 && k != 8)
            mapState.LayerLoadOk[static_cast<std::size_t>(k)] = true;
}

void FailureIcon(int mapType, RedrawOutcome& outcome)
{
    outcome.updatesFailureIcon = true;
    outcome.anyLayerFailed = false;
    // Any false flag, index 0 included, marks a failure; the result is also copied into mapState.
    for (bool ok : mapState.LayerLoadOk)
        outcome.anyLayerFailed = outcome.anyLayerFailed || !ok;
    outcome.failedLayers = Cp1250ToQString(FailedLayersHint(mapType));
    mapState.AnyLayerFailed = outcome.anyLayerFailed;
}

QImage ToPicture(const RasterImage& raster)
{
    return QImageFromRaster(raster).convertToFormat(QImage::Format_RGB32);
}

// The colour adjustment of the base picture and the layers over it.
void ComposeBackground(int source, QImage& picture)
{
    // The adjustment needs a shown base map, a map type in the adjusted set, a mode other than
    // none and a loaded layer 1.
    const ViewGeometry& view = ViewOf(mapState, source);
    const BlendState& b = blendState;
    const bool adjust = !view.BaseMapHidden && InColourAdjustMapTypes(view.MapType) &&
                        b.ColourAdjustMode != kAdjustNone && mapState.LayerLoadOk[1];
    // Skips the raster round trip when there is nothing to apply, except for the user map, whose
    // adjusted raster must always be stored.
    if (!adjust && !baseMapSource.Layers && source != kUserMapSource)
        return;
    RasterImage raster = RasterFromQImage(picture);
    if (adjust)
        ApplyMapColourAdjustment(raster, b.ColourAdjustMode, b.NegativeRelief, b.Brightness, b.Contrast);
    if (source == kUserMapSource)
        baseMapStore.AdjustedUserMap = raster;
    // Layers are drawn after the adjustment, so they keep their own colours.
    if (baseMapSource.Layers)
        baseMapSource.Layers(source, raster);
    picture = ToPicture(raster);
}

// The names of the defunct settlements over the overlays and labels.
void DrawDefunctSettlements(QImage& picture, const ViewGeometry& view)
{
    const WmsSettings& w = wmsSettings;
    if (!w.Styles.DefunctNamesOn || !w.WmsDataShown)
        return;
    const std::vector<DefunctLabel> labels = DefunctLabelsInView(view, DefunctSettlements().Entries);
    if (labels.empty())
        return;
    QPainter painter(&picture);
    const int c = w.Styles.DefunctNamesColour;
    // The colour is stored with red in the low byte: 0x0000FF gives pure red.
    painter.setPen(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    for (const DefunctLabel& label : labels) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(label.pointSize);
        font.setBold(true);
        font.setItalic(label.italic);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        // Centred on the point, the baseline on it; the second name one line lower.
        const auto write = [&](const std::string& text, int y) {
            const QString shown = Cp1250ToQString(text);
            // Centred horizontally: an advance of 80 at x=400 starts the text at 360; with size 8
            // the second name sits 11 pixels lower.
            painter.drawText(label.at.x - metrics.horizontalAdvance(shown) / 2, y, shown);
        };
        write(label.name, label.at.y);
        if (!label.secondName.empty())
            write(label.secondName, label.at.y + label.pointSize + 3);
    }
}

// The background of a view: rebuilt on request, else reloaded from its file.
// A composed file that is gone or unreadable is rebuilt rather than leaving
// the old picture of another place under the points.
void Background(int source, QImage& picture, bool failureIcon, RedrawOutcome& outcome)
{
    const BackgroundFiles files = BackgroundFilesOf(source);
    // A cleared RebuildBackground asks for reuse; every path sets it again, so a caller must clear
    // it before each redraw that should reuse.
    if (!mapState.RebuildBackground && ReloadComposed(source, picture, files.composed)) {
        mapState.RebuildBackground = true;
        return;
    }
    mapState.RebuildBackground = true;
    outcome.rebuilt = true;
    const ViewGeometry& view = ViewOf(mapState, source);
    // The saved base map is used only when ReloadSavedBaseMap is set and the file loads; the flag
    // is cleared either way, so it affects a single rebuild.
    if (!(mapState.ReloadSavedBaseMap && LoadPicture(picture, files.baseMap))) {
        if (baseMapSource.Fetch)
            baseMapSource.Fetch(source, view, picture);
        else
            WhiteBaseMap(source, view, picture);
        outcome.fetched = true;
        // The fresh base picture is saved so that a later rebuild can reload it instead of
        // fetching again.
        SavePicture(picture, files.baseMap);
    } else {
        ResetLayerFlagsOverSavedBaseMap();
    }
    mapState.ReloadSavedBaseMap = false;
    ComposeBackground(source, picture);
    // The identical-point view never shows defunct settlement names.
    if (source != kIdentViewSource)
        DrawDefunctSettlements(picture, view);
    if (failureIcon)
        FailureIcon(view.MapType, outcome);
    SavePicture(picture, files.composed);
    // A deep copy, so that the foreground painted into picture afterwards does not reach the kept
    // background.
    keptBackgrounds.at(static_cast<std::size_t>(source)) = picture.copy();
}


void ZoomButtons(const ViewGeometry& view, RedrawOutcome& outcome)
{
    const ZoomSteps steps = ZoomStepsOf(view);
    outcome.zoomInEnabled = steps.In;
    outcome.zoomOutEnabled = steps.Out;
}

void Labels(QPainter& painter, const ViewGeometry& view, LabelSet& set, RedrawOutcome& outcome)
{
    // An empty set is not drawn and leaves labelsDrawn false.
    if (set.LabelCount <= 0)
        return;
    DrawUserTexts(painter, view, set);
    outcome.labelsDrawn = true;
}

void SearchMarker(QPainter& painter, const ViewGeometry& view, const SearchMark& mark, bool userMap)
{
    // Drawn only for a frame or a point mark that is not hidden.
    if ((mark.IsFrame || mark.IsPoint) && !mark.Hidden)
        DrawSearchResult(painter, view, mark, userMap);
}

PixelPoint ToPixel(ScreenPoint p) { return {p.x, p.y}; }

} // namespace

namespace {

// The historical picture blended over the whole picture and inside the lens,
// as far as asked; both from the composed background before blending.
void Blend(QImage& picture, const ViewGeometry& view, bool whole, bool lens)
{
    if (!whole && !lens)
        return;
    BlendState& b = blendState;
    RasterImage target = RasterFromQImage(picture);
    // The table stays zeroed and is passed only when BlendAdjustOn is set; otherwise the sources
    // carry nullptr.
    ChannelTable adjust{};
    if (b.BlendAdjustOn)
        adjust = BrightnessContrastTable(b.BlendBrightness, b.BlendContrast);
    const BlendSources sources{baseMapStore.Historical, baseMapStore.ComposedUserMap,
                               b.BlendAdjustOn ? &adjust : nullptr};
    // Both blends work on the same target and take the composed user map as their unblended
    // source.
    if (whole)
        BlendHistoricalMap(target, sources, BlendWeightOfLevel(b.BlendLevel), view.PictureWidth, view.PictureHeight);
    if (lens)
        BlendHistoricalLens(target, sources, view, b);
    picture = ToPicture(target);
}

void UserMapBackground(QImage& picture, const ViewGeometry& view, RedrawOutcome& outcome)
{
    BlendState& b = blendState;
    // The lens needs the historical picture ready as well as the lens switched on and shown.
    const bool whole = b.HistBlendOn && b.HistPictureReady;
    const bool lens = b.HistPictureReady && b.LensBlendOn && b.LensBlendShown;
    // A blend-only redraw rebuilds from the stored composed user map without touching files, and
    // sets RebuildBackground as Background would.
    if (b.BlendRedo && !baseMapStore.ComposedUserMap.empty()) {
        picture = ToPicture(baseMapStore.ComposedUserMap);
        Blend(picture, view, whole, lens);
        b.BlendRedo = false;
        mapState.RebuildBackground = true;
        return;
    }
    b.BlendRedo = false;
    Background(kUserMapSource, picture, true, outcome);
    // A reloaded composed background is unblended, so both blends are applied as asked.
    if (!outcome.rebuilt) {
        Blend(picture, view, whole, lens);
        return;
    }
    // Kept unblended, so a later blend-only redraw can start from it.
    baseMapStore.ComposedUserMap = RasterFromQImage(picture);
    if (b.ColourAdjustReblend || b.BlendSourceSwitched) {
        b.ColourAdjustReblend = b.BlendSourceSwitched = false;
        Blend(picture, view, whole, lens);
    } else {
        // Without a colour or source change, the lens is drawn only when it has been placed.
        Blend(picture, view, false, lens && b.LensPlaced);
    }
    // The whole-picture blend replaces everything, a lens drawn just before included.
    Blend(picture, view, whole, false);
}

} // namespace

void RedrawUserMap(QImage& picture, RedrawOutcome& outcome, const std::function<void(QPainter& painter)>& drawLayers)
{
    // outcome is reset first so that no flag of an earlier redraw survives.
    outcome = {};
    ViewGeometry& view = mapState.UserMap;
    UserMapBackground(picture, view, outcome);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (view.ShowScaleBar)
        DrawScaleBar(painter, view.Zoom, view.PictureHeight, false);
    // The data layers go under the points and are drawn only when there are user layers and a
    // callback.
    if (drawLayers && dataLayers.UserLayerCount > 0)
        drawLayers(painter);

    UserPointStore& store = userPointStore;
    const int count = store.UserPointCount;
    // Points are numbered from 1; every point gets its screen position stored, including points
    // outside the picture, for the links and names below.
    for (int k = 1; k <= count; ++k) {
        JTSKUser& u = store.UserPoints[static_cast<std::size_t>(k)];
        const PixelPoint p = JtskToPixel(view, u.X, u.Y);
        u.ScreenX = p.x;
        u.ScreenY = p.y;
    }
    const DataLayers& layers = dataLayers;
    const auto t = static_cast<std::size_t>(view.MapType);
    const TColor basic = layers.UserPointColorByMapType.at(t);
    // A highlight needs both the flag and a nonzero selected number.
    const bool highlight = store.HighlightSelectedPoint && store.SelectedPointUserMap != 0;
    SymbolSprites sprites;
    const auto highlighted = [&](const JTSKUser& u) {
        // The selected point is drawn at size 8 in red, keeping its active flag.
        const PointSymbol s{layers.UserPointSymbol, 8, Qt::SolidLine, clRed, clRed, u.Active, true};
        DrawIdentPointSymbol(painter, u.ScreenX, u.ScreenY, s, SymbolTarget::UserMap);
    };
    if (layers.BasicLayerVisible) {
        for (int k = 1; k <= count; ++k) {
            const JTSKUser& u = store.UserPoints[static_cast<std::size_t>(k)];
            if (!PixelInsidePicture(view, {u.ScreenX, u.ScreenY}))
                continue;
            if (highlight && k == store.SelectedPointUserMap) {
                highlighted(u);
                continue;
            }
            const PointSymbol s{layers.UserPointSymbol, layers.UserPointSymbolSize, Qt::SolidLine, basic, basic,
                                u.Active, false};
            sprites.Get(s, SymbolTarget::UserMap).Draw(painter, u.ScreenX, u.ScreenY);
        }
        // The selected point is drawn once more after the loop so that it lies above all other
        // basic-layer symbols.
        if (highlight && store.SelectedPointUserMap <= count)
            highlighted(store.UserPoints[static_cast<std::size_t>(store.SelectedPointUserMap)]);
    }
    if (mapState.ShowShapeLines && store.BasicLayerHasLines) {
        // The link colour is the first user-layer colour, taken from the orthophoto list for
        // orthophoto map types.
        const MapColour linkColour = IsOrthophotoMapType(view.MapType) ? layers.UserLayerOrthoColors[0]
                                                                       : layers.UserLayerColors[0];
        for (int k = 1; k <= count; ++k) {
            const int j = store.UserPointLinks[static_cast<std::size_t>(k)].Next;
            // Next = 0 means no link; self links and targets beyond the point count are skipped.
            if (j == 0 || j == k || j > count)
                continue;
            const JTSKUser& a = store.UserPoints[static_cast<std::size_t>(k)];
            const JTSKUser& b = store.UserPoints[static_cast<std::size_t>(j)];
            DrawLink(painter, view, {a.ScreenX, a.ScreenY}, {b.ScreenX, b.ScreenY}, linkColour);
        }
    }
    if (view.ShowNames) {
        UserMapNameWriter names(painter, layers.PointNameStyle, pointNames.PointNamePosition,
                                pointNames.PointNameOffset);
        for (int k = 1; k <= count; ++k) {
            const JTSKUser& u = store.UserPoints[static_cast<std::size_t>(k)];
            names.Write(view, {u.ScreenX, u.ScreenY}, u.Name, layers.UserPointSymbolSize);
        }
    }
    Labels(painter, view, labelSets.UserMapLabels(), outcome);
    SearchMarker(painter, view, mapState.UserMapSearch, true);
    if (layers.LayerLegendShown)
        DrawDataLayerLegend(painter, view, layers, mapState.ShowShapeLines && store.BasicLayerHasLines);
    ZoomButtons(view, outcome);
}

namespace {

// The points of the identical-point database; a file that cannot be read
// whole draws the records it holds whole, a missing one nothing.
void DrawIdentDatabase(QPainter& painter, const ViewGeometry& view)
{
    IdentBinContents contents;
    const IdentBinStatus status = ReadIdentBinFile(environment.IdentBinPath, contents);
    // Only a file that cannot be opened or has a short header draws nothing; with any other status
    // the records read are drawn.
    if (status == IdentBinStatus::CannotOpen || status == IdentBinStatus::ShortHeader)
        return;
    const std::vector<IdentBinRecord>& list = contents.records;
    const auto t = static_cast<std::size_t>(view.MapType);
    const TColor fill = pointStyles.IdentPointColourByMapType[t];
    for (const IdentBinRecord& r : list) {
        long double x = 0.0L, y = 0.0L;
        // Each record's ETRS89 B, L, h is turned into JTSK and then into pixels; r.Usable is
        // passed as the symbol's active flag.
        Etrs89ToJtsk(x, y, r.B, r.L, r.h);
        const PixelPoint p = JtskToPixel(view, x, y);
        const PointSymbol s{pointStyles.IdentPointShapeByMapType[t], pointStyles.IdentPointSizeByMapType[t],
                            Qt::SolidLine, clBlack, fill, r.Usable, false};
        DrawIdentPointSymbol(painter, p.x, p.y, s, SymbolTarget::ComputedView);
    }
}

QString HullText(long double value)
{
    return Cp1250ToQString(FormatFixed(value, 10, 4));
}

} // namespace

void RedrawComputedView(QImage& picture, RedrawOutcome& outcome)
{
    outcome = {};
    ViewGeometry& view = mapState.ComputedView;
    Background(kComputedViewSource, picture, true, outcome);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);

    TransPoints& tp = transPoints;
    // The count is capped at the size of the point vector, so a larger TransComputedCount cannot
    // index past it.
    const int count = std::min<int>(tp.TransComputedCount, static_cast<int>(tp.TransComputedPoints.size()));
    std::vector<ScreenPoint> pixels(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        TransMapPoint& p = tp.TransComputedPoints[static_cast<std::size_t>(i)];
        const PixelPoint px = JtskToPixel(view, p.X, p.Y);
        p.Screen = {px.x, px.y};
        pixels[static_cast<std::size_t>(i)] = p.Screen;
    }
    if (tp.ShowDatabasePoints)
        DrawIdentDatabase(painter, view);
    if (ComputedHullWanted(tp)) {
        // With fewer than three points there is no polygon: both figures read "0" and nothing is
        // drawn.
        if (count < 3) {
            outcome.hullArea = outcome.hullPerimeter = QStringLiteral("0");
        } else {
            const std::vector<JtskPoint> coordinates = ComputedPointCoordinates(tp);
            UpdateHullFigures(computedHull, coordinates, mapState.ComputedHullOutdated);
            outcome.hullArea = HullText(computedHull.AreaKm2);
            // The perimeter is turned from metres to kilometres: 12345 m gives 12.345.
            outcome.hullPerimeter = HullText(computedHull.PerimeterM * 0.001L);
            // The figures are reported even when the hull itself is not drawn.
            if (mapState.ShowHullArea)
                DrawHull(painter, ScreenHullPolygon(computedHull, pixels, mapState.ComputedFrameOutdated),
                         HullColour(view.MapType));
        }
    }
    if (view.ShowScaleBar)
        DrawScaleBar(painter, view.Zoom, view.PictureHeight, true);
    const auto t = static_cast<std::size_t>(view.MapType);
    const int half = pointStyles.ComputedPointSizeByMapType[t];
    if (mapState.ComputedPointsVisible) {
        const TColor colour = pointStyles.ComputedPointColourByMapType[t];
        // All computed points share one symbol, so a single sprite serves every point.
        const SymbolSprite sprite(
            PointSymbol{pointStyles.ComputedPointShapeByMapType[t], half, Qt::SolidLine, colour, colour, true, false},
            SymbolTarget::ComputedView);
        for (const ScreenPoint& p : pixels)
            if (PixelInsidePicture(view, ToPixel(p)))
                sprite.Draw(painter, p.x, p.y);
    }
    if (tp.ShowShapePolygons && tp.ComputedShapeLines) {
        for (int i = 1; i <= count && i <= static_cast<int>(tp.ShpPointLinks.size()); ++i) {
            // ShpPointLinks is indexed from 0 but holds 1-based targets: ShpPointLinks[0] = 3
            // links pixels[0] to pixels[2]; targets outside 1..count are skipped.
            const int j = tp.ShpPointLinks[static_cast<std::size_t>(i - 1)];
            if (j < 1 || j > count)
                continue;
            DrawLink(painter, view, ToPixel(pixels[static_cast<std::size_t>(i - 1)]),
                     ToPixel(pixels[static_cast<std::size_t>(j - 1)]), RGBColor(255, 0, 0));
        }
    }
    if (view.ShowNames) {
        TransMapNameWriter names(painter, false);
        for (int i = 0; i < count; ++i) {
            const TransMapPoint& p = tp.TransComputedPoints[static_cast<std::size_t>(i)];
            names.Write(view, ToPixel(p.Screen), p.Name, half);
        }
    }
    // Set 2 holds the computed view's labels and set 1 those of the identical-point view.
    Labels(painter, view, labelSets.MapViewLabels(2), outcome);
    SearchMarker(painter, view, mapState.ComputedViewSearch, false);
    ZoomButtons(view, outcome);
}

void RedrawIdentView(QImage& picture, RedrawOutcome& outcome)
{
    outcome = {};
    ViewGeometry& view = mapState.IdentView;
    // This view never updates the failure icon.
    Background(kIdentViewSource, picture, false, outcome);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);

    TransPoints& tp = transPoints;
    // Index 0 is the centre point and 1..last are the identical points; an empty vector gives last
    // = −1, so no point is drawn.
    const int last = std::min<int>(tp.TransIdentLastIndex, static_cast<int>(tp.TransIdentPoints.size()) - 1);
    if (!tp.TransIdentPoints.empty()) {
        const TransMapPoint& centre = tp.TransIdentPoints[0];
        const PixelPoint c = JtskToPixel(view, centre.X, centre.Y);
        DrawIdentPointSymbol(painter, c.x, c.y, PointSymbol{symbolCircle, 5, Qt::SolidLine, clBlack, clGreen, true, false},
                             SymbolTarget::Sketch);
    }
    std::vector<ScreenPoint> pixels;
    for (int k = 1; k <= last; ++k) {
        TransMapPoint& p = tp.TransIdentPoints[static_cast<std::size_t>(k)];
        const PixelPoint px = JtskToPixel(view, p.X, p.Y);
        p.Screen = {px.x, px.y};
        pixels.push_back(p.Screen);
    }
    const auto t = static_cast<std::size_t>(view.MapType);
    // The frame is the hull of the current screen positions of points 1..last.
    if (mapState.ShowSelectionFrame)
        DrawHull(painter, FreshScreenHull(pixels), HullColour(view.MapType));
    if (view.ShowScaleBar)
        DrawScaleBar(painter, view.Zoom, view.PictureHeight, true);
    // The second point list uses the computed-point style of the map type.
    if (tp.ShowFilePointsInIdentView) {
        const TColor colour = pointStyles.ComputedPointColourByMapType[t];
        const PointSymbol s{pointStyles.ComputedPointShapeByMapType[t], pointStyles.ComputedPointSizeByMapType[t],
                            Qt::SolidLine, colour, colour, true, false};
        for (const JtskPoint& q : tp.SecondPointList) {
            const PixelPoint px = JtskToPixel(view, q.X, q.Y);
            DrawIdentPointSymbol(painter, px.x, px.y, s, SymbolTarget::Sketch);
        }
    }
    const int half = pointStyles.IdentPointSizeByMapType[t];
    const TColor fill = pointStyles.IdentPointColourByMapType[t];
    TransMapNameWriter names(painter, true);
    for (int k = 1; k <= last; ++k) {
        const TransMapPoint& p = tp.TransIdentPoints[static_cast<std::size_t>(k)];
        if (PixelInsidePicture(view, ToPixel(p.Screen))) {
            // A point is ticked only if its index lies inside the selection vector; the tick
            // becomes the symbol's active flag.
            const bool ticked = static_cast<std::size_t>(k) < tp.TransIdentSelection.size() &&
                                tp.TransIdentSelection[static_cast<std::size_t>(k)];
            DrawIdentPointSymbol(painter, p.Screen.x, p.Screen.y,
                                 PointSymbol{pointStyles.IdentPointShapeByMapType[t], half, Qt::SolidLine, clBlack,
                                             fill, ticked, false},
                                 SymbolTarget::Sketch);
        }
        // Names are also written for points outside the picture; the writer itself skips those.
        if (view.ShowNames)
            names.Write(view, ToPixel(p.Screen), p.Name, half);
    }
    Labels(painter, view, labelSets.MapViewLabels(1), outcome);
    SearchMarker(painter, view, mapState.IdentViewSearch, false);
    ZoomButtons(view, outcome);
}

} // namespace zx
