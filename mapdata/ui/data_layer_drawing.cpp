/*
 * Paints the visible data layers 1..UserLayerCount over the user map view. Point files are
 * converted from latitude and longitude to S-JTSK through one ViewGeoGrid, built only when first
 * needed. Shapefile vertices are used as S-JTSK directly. Both paths end in LayerPainter, which
 * turns coordinates into pixels and draws symbols, lines and arrows in the layer's colour. Drawing
 * writes back whether each layer has a track, its length and whether it holds lines, which the
 * dialog reads. The painter's state is saved and restored, and the names of files that could not
 * be read are returned.
 */
#include "mapdata/ui/data_layer_drawing.h"

#include "batch/shp_file.h"
#include "core/line_geometry.h"
#include "localparams/ui/ident_point_symbol.h"
#include "mapdata/point_files.h"
#include "mapdata/point_positions.h"
#include "mapdata/shp_import.h"
#include "mapdata/view_geo_grid.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

namespace zx {

namespace {

constexpr int kArrowLength = 15;
constexpr long double kArrowOpening = 60.0L;

struct Pixel {
    int x = 0, y = 0;
};

// Map types that take the layer's ORTO colour.
bool Orthophoto(int mapType) { return mapType == 1 || mapType == 2 || mapType == 7; }

// The low byte is red, the next green, the third blue. For example, 0x0000FF gives pure red.
QColor ToColour(std::uint32_t rgb)
{
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF));
}

class LayerPainter {
public:
    LayerPainter(QPainter& painter, const LayerView& view, const DataLayers& layers, int k)
        : painter_(painter), view_(view)
    {
        const auto i = static_cast<std::size_t>(k);
        colour_ = Orthophoto(view.MapType) ? layers.UserLayerOrthoColors[i] : layers.UserLayerColors[i];
        // Filled and outlined in the one layer colour, with the layer's symbol code and size.
        symbol_ = PointSymbol{layers.UserLayerSymbols[i], layers.UserLayerSymbolSizes[i], Qt::SolidLine, colour_,
                              colour_, true, false};
    }

    Pixel FromJtsk(long double x, long double y) const
    {
        // S-JTSK y maps to the horizontal axis and decreases to the right; x maps downward. For
        // example, HalfWidth 400, CentreY 1000, Resolution 2 and y = 1010 give column 395.
        return {static_cast<int>(std::nearbyint(view_.HalfWidth - (y - view_.CentreY) / view_.Resolution)),
                static_cast<int>(std::nearbyint((x - view_.CentreX) / view_.Resolution + view_.HalfHeight))};
    }
    // The right and bottom edges count as inside.
    bool Inside(Pixel p) const { return p.x >= 0 && p.x <= view_.Width && p.y >= 0 && p.y <= view_.Height; }
    void Symbol(Pixel p) const
    {
        if (Inside(p))
            DrawIdentPointSymbol(painter_, p.x, p.y, symbol_, SymbolTarget::UserMap);
    }
    void Line(Pixel a, Pixel b, int width) const
    {
        painter_.setPen(QPen(ToColour(colour_), width, Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(a.x, a.y, b.x, b.y);
    }
    // A direction arrow at the middle of a segment long enough to hold it.
    void Arrow(Pixel from, Pixel to) const
    {
        const long double length = std::hypot(static_cast<long double>(to.x - from.x), static_cast<long double>(to.y - from.y));
        // The segment, less the symbol's half-size, must exceed 30 px. For example, a 34 px
        // segment with half-size 5 leaves 29, so no arrow is drawn.
        if (!Inside(to) || length - symbol_.halfSize <= 2 * kArrowLength)
            return;
        const ScreenPoint mid{static_cast<int>(std::nearbyint((from.x + to.x) / 2.0)),
                              static_cast<int>(std::nearbyint((from.y + to.y) / 2.0))};
        ScreenPoint w1{}, w2{};
        // The tip sits at the segment's midpoint and points away from `from`; ArrowHeadPoints
        // gives the two wings for a 60 opening.
        ArrowHeadPoints(kArrowLength, ScreenPoint{from.x, from.y}, mid, kArrowOpening, w1, w2);
        const QPoint triangle[3] = {{mid.x, mid.y}, {w1.x, w1.y}, {w2.x, w2.y}};
        painter_.setPen(QPen(Qt::black, 1));
        painter_.setBrush(ToColour(colour_));
        painter_.drawPolygon(triangle, 3);
        // Clears the brush so later lines and symbols are not filled with it.
        painter_.setBrush(Qt::NoBrush);
    }

private:
    QPainter& painter_;
    const LayerView& view_;
    std::uint32_t colour_ = 0;
    PointSymbol symbol_;
};

// The points of a layer's file as last read: read again only when the file's
// time or size changed, so that panning over a large file does not parse it
// at every redraw.
struct ReadLayerFile {
    std::filesystem::file_time_type time{};
    std::uintmax_t size = 0;
    PointFileContent content;
};

// The cache is keyed by the path text. A failed stat or parse drops the entry and returns null.
// The returned pointer refers to the map's node and stays valid until that entry is replaced or
// erased.
const PointFileContent* LayerFileContent(const std::string& file, PointFileFormat format)
{
    static std::map<std::string, ReadLayerFile> kept;
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file, error);
    const auto size = error ? 0 : std::filesystem::file_size(file, error);
    if (error) {
        kept.erase(file);
        return nullptr;
    }
    const auto found = kept.find(file);
    if (found != kept.end() && found->second.time == time && found->second.size == size)
        return &found->second.content;
    ReadLayerFile read{time, size, {}};
    std::string message;
    if (!ReadPointFile(file, format, read.content, message)) {
        kept.erase(file);
        return nullptr;
    }
    return &(kept[file] = std::move(read)).content;
}

bool DrawPointFile(const LayerPainter& paint, const ViewGeoGrid& grid, DataLayers& layers, int k,
                   PointFileFormat format)
{
    const auto i = static_cast<std::size_t>(k);
    const PointFileContent* read = LayerFileContent(layers.UserLayerFiles[i], format);
    if (!read)
        return false;
    const PointFileContent& content = *read;
    // Point files hold no lines. The track flag and length that the dialog shows are set here.
    layers.UserLayerHasShapes[i] = false;
    layers.UserLayerHasTrack[i] = content.IsTrack;
    layers.UserLayerRouteLength[i] = content.IsTrack ? TrackLength(content) : 0.0L;
    const bool track = content.IsTrack && layers.UserLayerDrawTrack[i];
    // The line runs from each valid point to the next, also across the
    // track's segments, as its length is summed.
    std::optional<Pixel> previous;
    for (const FilePoint& p : content.Points) {
        // Unusable points are skipped, and the track line joins the usable points on either side.
        if (!UsablePoint(p))
            continue;
        long double x = 0.0L, y = 0.0L;
        grid.ToJtsk(p.Latitude, p.Longitude, x, y);
        const Pixel at = paint.FromJtsk(x, y);
        paint.Symbol(at);
        if (track) {
            if (previous) {
                paint.Line(*previous, at, 1);
                paint.Arrow(*previous, at);
            }
            previous = at;
        }
    }
    return true;
}

bool DrawShapefile(const LayerPainter& paint, DataLayers& layers, int k)
{
    const auto i = static_cast<std::size_t>(k);
    ShpFile file;
    // Read on every redraw; shapefiles are not cached.
    const ShpReadResult result = ReadShapefile(std::filesystem::path(layers.UserLayerFiles[i]), file);
    if (result != ShpReadResult::Read)
        return false;
    layers.UserLayerHasShapes[i] = file.HasLines();
    for (const ShpShape& shape : file.shapes) {
        for (int part = 0; part < shape.PartCount(); ++part) {
            std::optional<Pixel> previous;
            for (const ShpVertex& v : shape.Part(part)) {
                if (!UsableShpVertex(v))
                    continue;
                // The vertex's y and x are negated and passed swapped to FromJtsk.
                const Pixel at = paint.FromJtsk(-static_cast<long double>(v.y), -static_cast<long double>(v.x));
                // A file without lines always gets symbols; one with lines gets them only when
                // ShpLayerShowPoints is set.
                if (!file.HasLines() || layers.ShpLayerShowPoints)
                    paint.Symbol(at);
                // A segment is drawn 3 px wide when either end is on the view. previous restarts
                // in each part, so separate parts are not joined.
                if (file.HasLines() && layers.ShpLayerShowShapes && previous &&
                    (paint.Inside(at) || paint.Inside(*previous)))
                    paint.Line(*previous, at, 3);
                previous = at;
            }
        }
    }
    return true;
}

} // namespace

std::vector<std::string> DrawDataLayers(QPainter& painter, const LayerView& view, DataLayers& layers)
{
    std::vector<std::string> unreadable;
    std::optional<ViewGeoGrid> grid;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Also capped by kUserLayerCapacity, so a larger count never indexes past the tables.
    for (int k = 1; k <= layers.UserLayerCount && k <= kUserLayerCapacity; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!layers.UserLayerVisible[i])
            continue;
        const LayerPainter paint(painter, view, layers, k);
        const PointFileFormat format = PointFileFormatOf(layers.UserLayerFiles[i]);
        bool read = true;
        if (format == PointFileFormat::Shp)
            read = DrawShapefile(paint, layers, k);
        else if (format != PointFileFormat::Other) {
            // The grid is built once, and only if a visible point file needs it.
            if (!grid)
                grid.emplace(view);
            read = DrawPointFile(paint, *grid, layers, k, format);
        }
        if (!read)
            unreadable.push_back(layers.UserLayerFiles[i]);
    }
    painter.restore();
    return unreadable;
}

} // namespace zx
