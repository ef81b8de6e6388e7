#include "mapdata/ui/data_layer_drawing.h"

#include "batch/shp_file.h"
#include "core/line_geometry.h"
#include "localparams/ui/ident_point_symbol.h"
#include "mapdata/point_files.h"
#include "mapdata/point_positions.h"
#include "mapdata/shp_import.h"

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

bool Orthophoto(int mapType) { return mapType == 1 || mapType == 2 || mapType == 7; }

QColor ToColour(std::uint32_t rgb)
{
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF));
}

// WGS84 positions to picture pixels over one view: the exact conversion on a
// grid of nodes spanning the view (with a margin), bilinear between them.
// The conversion is smooth at the scale of a cell, so the interpolated
// pixel differs from the exact one by far less than a pixel at every zoom;
// positions beyond the grid are converted exactly.
class ViewGeoGrid {
public:
    explicit ViewGeoGrid(const LayerView& view)
    {
        long double latMin = 90.0L, latMax = -90.0L, lonMin = 180.0L, lonMax = -180.0L;
        for (int i = 0; i <= 2; ++i) {
            for (int j = 0; j <= 2; ++j) {
                const long double px = view.Width * i / 2.0L, py = view.Height * j / 2.0L;
                const PendingPoint p = PendingFromJtsk(view.CentreY - (px - view.HalfWidth) * view.Resolution,
                                                       view.CentreX + (py - view.HalfHeight) * view.Resolution);
                latMin = std::min(latMin, p.Latitude);
                latMax = std::max(latMax, p.Latitude);
                lonMin = std::min(lonMin, p.Longitude);
                lonMax = std::max(lonMax, p.Longitude);
            }
        }
        const long double latMargin = (latMax - latMin) * 0.1L, lonMargin = (lonMax - lonMin) * 0.1L;
        lat0_ = latMin - latMargin;
        lon0_ = lonMin - lonMargin;
        dLat_ = (latMax - latMin + 2 * latMargin) / kCells;
        dLon_ = (lonMax - lonMin + 2 * lonMargin) / kCells;
        for (int i = 0; i <= kCells; ++i)
            for (int j = 0; j <= kCells; ++j)
                Wgs84ToJtskPosition(lat0_ + i * dLat_, lon0_ + j * dLon_, nodes_[i][j].x, nodes_[i][j].y);
    }

    // S-JTSK X and Y of a WGS84 position.
    void ToJtsk(long double latitude, long double longitude, long double& x, long double& y) const
    {
        const long double u = (latitude - lat0_) / dLat_, v = (longitude - lon0_) / dLon_;
        if (!(u >= 0.0L && u < kCells && v >= 0.0L && v < kCells)) {
            Wgs84ToJtskPosition(latitude, longitude, x, y);
            return;
        }
        const int i = static_cast<int>(u), j = static_cast<int>(v);
        const long double a = u - i, b = v - j;
        const Node& n00 = nodes_[i][j];
        const Node& n01 = nodes_[i][j + 1];
        const Node& n10 = nodes_[i + 1][j];
        const Node& n11 = nodes_[i + 1][j + 1];
        x = (1 - a) * ((1 - b) * n00.x + b * n01.x) + a * ((1 - b) * n10.x + b * n11.x);
        y = (1 - a) * ((1 - b) * n00.y + b * n01.y) + a * ((1 - b) * n10.y + b * n11.y);
    }

private:
    static constexpr int kCells = 16;
    struct Node {
        long double x = 0.0L, y = 0.0L;
    };
    long double lat0_ = 0.0L, lon0_ = 0.0L, dLat_ = 1.0L, dLon_ = 1.0L;
    Node nodes_[kCells + 1][kCells + 1];
};

class LayerPainter {
public:
    LayerPainter(QPainter& painter, const LayerView& view, const DataLayers& layers, int k)
        : painter_(painter), view_(view)
    {
        const auto i = static_cast<std::size_t>(k);
        colour_ = Orthophoto(view.MapType) ? layers.UserLayerOrthoColors[i] : layers.UserLayerColors[i];
        symbol_ = PointSymbol{layers.UserLayerSymbols[i], layers.UserLayerSymbolSizes[i], Qt::SolidLine, colour_,
                              colour_, true, false};
    }

    Pixel FromJtsk(long double x, long double y) const
    {
        return {static_cast<int>(std::nearbyint(view_.HalfWidth - (y - view_.CentreY) / view_.Resolution)),
                static_cast<int>(std::nearbyint((x - view_.CentreX) / view_.Resolution + view_.HalfHeight))};
    }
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
        if (!Inside(to) || length - symbol_.halfSize <= 2 * kArrowLength)
            return;
        const ScreenPoint mid{static_cast<int>(std::nearbyint((from.x + to.x) / 2.0)),
                              static_cast<int>(std::nearbyint((from.y + to.y) / 2.0))};
        ScreenPoint w1{}, w2{};
        ArrowHeadPoints(kArrowLength, ScreenPoint{from.x, from.y}, mid, kArrowOpening, w1, w2);
        const QPoint triangle[3] = {{mid.x, mid.y}, {w1.x, w1.y}, {w2.x, w2.y}};
        painter_.setPen(QPen(Qt::black, 1));
        painter_.setBrush(ToColour(colour_));
        painter_.drawPolygon(triangle, 3);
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
    layers.UserLayerHasShapes[i] = false;
    layers.UserLayerHasTrack[i] = content.IsTrack;
    layers.UserLayerRouteLength[i] = content.IsTrack ? TrackLength(content) : 0.0L;
    const bool track = content.IsTrack && layers.UserLayerDrawTrack[i];
    std::optional<Pixel> previous;
    int previousSegment = 0;
    for (const FilePoint& p : content.Points) {
        if (!UsablePoint(p))
            continue;
        long double x = 0.0L, y = 0.0L;
        grid.ToJtsk(p.Latitude, p.Longitude, x, y);
        const Pixel at = paint.FromJtsk(x, y);
        paint.Symbol(at);
        if (track) {
            if (previous && previousSegment == p.Segment) {
                paint.Line(*previous, at, 1);
                paint.Arrow(*previous, at);
            }
            previous = at;
            previousSegment = p.Segment;
        }
    }
    return true;
}

bool DrawShapefile(const LayerPainter& paint, DataLayers& layers, int k)
{
    const auto i = static_cast<std::size_t>(k);
    ShpFile file;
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
                const Pixel at = paint.FromJtsk(-static_cast<long double>(v.y), -static_cast<long double>(v.x));
                if (!file.HasLines() || layers.ShpLayerShowPoints)
                    paint.Symbol(at);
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
