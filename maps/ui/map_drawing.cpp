/*
 * Draws the map windows' overlays with non-antialiased QPainter strokes: the scale bar, elevation
 * markers, point names, search results, hulls, links, the layer legend and user labels. Functions
 * that call save leave the painter's state as they found it. The name writers instead set the pen
 * once and keep a GlyphText, so one writer serves many names in a row.
 */
#include "maps/ui/map_drawing.h"

#include "mapdata/data_layers.h"
#include "mapdata/label_sets.h"
#include "mapdata/ui/label_drawing.h"
#include "localparams/ui/ident_point_symbol.h"
#include "maps/name_placement.h"
#include "maps/scale_bar.h"
#include "platform/font_qt.h"
#include "platform/text_qt.h"
#include "widgets/gdi_line.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <vector>

namespace zx {

namespace {

QFont BoldFont(const QString& family, int pointSize)
{
    QFont font(family);
    font.setPointSize(pointSize);
    font.setBold(true);
    return font;
}

QPen FlatPen(const QColor& colour, int width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, width, style);
    // Flat caps end each stroke at its endpoints and miter joins keep corners square, so thick
    // lines and frames keep their exact pixel extent.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

void DrawScaleBar(QPainter& painter, int zoom, int pictureHeight, bool opaqueLabel)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFont font = BoldFont(QStringLiteral("Arial"), 10);
    const QFontMetrics metrics(font);
    const ScaleBarLayout s = LayoutScaleBar(zoom, pictureHeight, metrics.height());
    painter.setPen(FlatPen(Qt::black, 3));
    GdiLine(painter, s.left, s.tickTop, s.left, s.tickBottom);
    GdiLine(painter, s.right, s.tickTop, s.right, s.tickBottom);
    GdiLine(painter, s.left, s.barY, s.right, s.barY);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QString label = Cp1250ToQString(s.label);
    const QRect box(s.labelLeft, s.labelTop, metrics.horizontalAdvance(label), metrics.height());
    // Only the label's own box is filled: its width is the text's advance, and its height is one
    // line.
    if (opaqueLabel)
        painter.fillRect(box, Qt::white);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, label);
    painter.restore();
}

void DrawElevationMarker(QImage& picture, int x, int y, int d, Qt::PenStyle penStyle, bool filled, MapColour colour)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // In this mode each written pixel becomes NOT(source XOR destination): a white source leaves
    // the destination as it is and a black one inverts it, so the unfilled white inside keeps the
    // map under it.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    const QColor c = ToQColor(colour);
    painter.setPen(FlatPen(c, 1, penStyle));
    painter.setBrush(filled ? c : QColor(Qt::white));
    // The circle's box is 2d − 1 wide, starting at x − d, and the whiskers run from d to 2d out.
    // For example, d = 4 gives a 7-pixel box and a left whisker from x − 4 to x − 8.
    painter.drawEllipse(QRect(x - d, y - d, 2 * d - 1, 2 * d - 1));
    GdiLine(painter, x - d, y, x - 2 * d, y);
    GdiLine(painter, x + d, y, x + 2 * d, y);
    GdiLine(painter, x, y - d, x, y - 2 * d);
    GdiLine(painter, x, y + d, x, y + 2 * d);
}

QFont NameFont(const UserPointText& style)
{
    QFont font(Cp1250ToQString(style.FontName));
    font.setPointSize(style.FontSize);
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    font.setUnderline(style.Underline);
    font.setStrikeOut(style.StrikeOut);
    return platform::WithLegibleMarks(font);
}

UserMapNameWriter::UserMapNameWriter(QPainter& painter, const UserPointText& style, int position, int offset)
    : painter_(painter), text_(NameFont(style)), colour_(ToQColor(style.FontColour)),
      background_(ToQColor(style.BackgroundColour)), transparent_(style.Transparent), position_(position),
      offset_(offset)
{
    // The pen is set once for the writer's life and GlyphText draws in it, so a pen set on the
    // painter between writes changes the names' colour.
    painter_.setPen(colour_);
}

void UserMapNameWriter::Write(const ViewGeometry& view, PixelPoint p, const std::string& name, int symbolSize)
{
    if (!PixelInsidePicture(view, p))
        return;
    const std::string text = UserMapNameText(name);
    if (text.empty())
        return;
    const int w = text_.Width(text);
    const int t = text_.Height();
    // No origin from PointNameOrigin means the name is not written.
    const auto origin = PointNameOrigin(position_, p.x, p.y, symbolSize, offset_, w, t);
    if (!origin)
        return;
    // The background fills exactly the text's w × t box, the full line height whatever characters
    // the name holds.
    if (!transparent_)
        painter_.fillRect(QRect(origin->x, origin->y, w, t), background_);
    text_.Draw(painter_, origin->x, origin->y, text);
}

namespace {

QFont TransMapNameFont()
{
    return platform::WithLegibleMarks(BoldFont(QStringLiteral("MS Sans Serif"), 6));
}

} // namespace

TransMapNameWriter::TransMapNameWriter(QPainter& painter, bool identView)
    : painter_(painter), text_(TransMapNameFont()), identView_(identView)
{
    painter_.setPen(Qt::black);
}

void TransMapNameWriter::Write(const ViewGeometry& view, PixelPoint p, const std::string& name, int offset)
{
    if (!PixelInsidePicture(view, p))
        return;
    // The point is the text's top-left corner, moved down by offset; only the point, not the text,
    // is tested against the picture.
    text_.Draw(painter_, p.x, p.y + offset, TransMapNameText(name, identView_));
}

void DrawSearchResult(QPainter& painter, const ViewGeometry& view, const SearchMark& mark, bool userMap)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor colour = ToQColor(SearchMarkerColour(view.MapType));
    if (mark.IsPoint) {
        const PixelPoint p = JtskToPixel(view, mark.PointX, mark.PointY);
        painter.setBrush(colour);
        painter.setPen(FlatPen(ToQColor(RGBColor(112, 11, 11)), userMap ? 2 : 1));
        // The marker is an arrow whose tip is the point: the head is 50 pixels wide and 26 high,
        // and the shaft is 26 wide and reaches 64 above the point.
        painter.drawPolygon(QPolygon({QPoint(p.x, p.y), QPoint(p.x - 25, p.y - 26), QPoint(p.x - 13, p.y - 26),
                                      QPoint(p.x - 13, p.y - 64), QPoint(p.x + 13, p.y - 64),
                                      QPoint(p.x + 13, p.y - 26), QPoint(p.x + 25, p.y - 26)}));
    } else {
        const PixelPoint a = JtskToPixel(view, mark.Frame[0], mark.Frame[2]);
        const PixelPoint b = JtskToPixel(view, mark.Frame[1], mark.Frame[3]);
        painter.setPen(FlatPen(colour, 3));
        // The corners are (Frame[0], Frame[2]) and (Frame[1], Frame[3]); the polyline returns to
        // its start to close the rectangle.
        GdiPolyline(painter, {QPoint(a.x, a.y), QPoint(b.x, a.y), QPoint(b.x, b.y), QPoint(a.x, b.y),
                              QPoint(a.x, a.y)});
    }
    painter.restore();
}

void DrawHull(QPainter& painter, std::span<const ScreenPoint> polygon, MapColour colour)
{
    // Fewer than three points make no area, so nothing is drawn.
    if (polygon.size() < 3)
        return;
    QPolygon shape;
    for (const ScreenPoint& p : polygon)
        shape << QPoint(p.x, p.y);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(QBrush(ToQColor(colour), Qt::BDiagPattern));
    painter.setPen(FlatPen(Qt::black, 1));
    painter.drawPolygon(shape);
    painter.restore();
}

void DrawLink(QPainter& painter, const ViewGeometry& view, PixelPoint a, PixelPoint b, MapColour colour)
{
    // A link is drawn when at least one end lies in the picture.
    if (!PixelInsidePicture(view, a) && !PixelInsidePicture(view, b))
        return;
    painter.setPen(FlatPen(ToQColor(colour), 3));
    GdiLine(painter, a.x, a.y, b.x, b.y);
}

std::vector<LegendEntry> DataLayerLegendEntries(int mapType, const DataLayers& layers, bool basicLayerLines)
{
    const bool ortho = IsOrthophotoMapType(mapType);
    std::vector<LegendEntry> entries;
    // Index 0 is the basic layer and 1 to UserLayerCount are the user layers, capped below
    // kLayerTableSize: a count of 3 gives four candidates.
    for (int i = 0; i <= layers.UserLayerCount && i < kLayerTableSize; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool shown = i == 0 ? layers.BasicLayerVisible && layers.BasicLayerHasPoints : layers.UserLayerVisible[k];
        if (!shown)
            continue;
        LegendEntry e;
        e.text = Cp1250ToQString(layers.UserLayerLegends[k]);
        // File names are native UTF-8; the legend texts are the program's own.
        if (e.text.isEmpty())
            e.text = QFileInfo(QString::fromStdString(layers.UserLayerFiles[k])).fileName().toUpper();
        e.storedSymbol = layers.UserLayerSymbols[k];
        const bool lines = i == 0 ? basicLayerLines : layers.UserLayerHasShapes[k] && layers.ShpLayerShowShapes;
        // A layer drawn as lines shows the line sample, while storedSymbol keeps its own symbol
        // for the text offset below.
        e.symbol = lines ? symbolLineSample : e.storedSymbol;
        e.colour = ortho ? layers.UserLayerOrthoColors[k] : layers.UserLayerColors[k];
        entries.push_back(e);
    }
    return entries;
}

void DrawDataLayerLegend(QPainter& painter, const ViewGeometry& view, const DataLayers& layers, bool basicLayerLines)
{
    const std::vector<LegendEntry> entries = DataLayerLegendEntries(view.MapType, layers, basicLayerLines);
    if (entries.empty())
        return;
    const QFont font = BoldFont(QStringLiteral("Arial"), 8);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const LegendEntry& e : entries)
        widest = std::max(widest, metrics.horizontalAdvance(e.text));
    const int b = widest + 40;
    // For three entries, the box is 30 × 3 + 20 = 110 pixels high.
    const int height = static_cast<int>(entries.size()) * 30 + 20;
    const int top = 30;
    // Corner 1 puts the box 20 pixels from the left edge; any other value puts it 20 pixels from
    // the right.
    const int left = layers.LayerLegendCorner == 1 ? 20 : view.PictureWidth - b - 20;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(left, top, b, height), Qt::white);
    painter.setPen(FlatPen(Qt::black, 2));
    // The frame starts at left − 1 and ends at top − 1, so the 2-pixel pen covers the corner where
    // the polyline begins and ends.
    GdiPolyline(painter, {QPoint(left - 1, top), QPoint(left + b, top), QPoint(left + b, top + height),
                          QPoint(left, top + height), QPoint(left, top - 1)});
    painter.setFont(font);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const LegendEntry& e = entries[k];
        // Rows are 30 pixels apart, the first at top + 25 = 55.
        const int y = 30 * static_cast<int>(k) + top + 25;
        DrawIdentPointSymbol(painter, left + 15, y, PointSymbol{e.symbol, 6, Qt::SolidLine, e.colour, e.colour, true, false},
                             SymbolTarget::UserMap);
        painter.setPen(Qt::black);
        // The text drops 5 pixels below the row line, except beside a flag symbol.
        painter.drawText(QPoint(left + 32, y + (e.storedSymbol != symbolFlag ? 5 : 0)), e.text);
    }
    painter.restore();
}

void DrawUserTexts(QPainter& painter, const ViewGeometry& view, LabelSet& set)
{
    const TextParam2& labels = set.Labels;
    // Labels are numbered from 1, up to LabelCount and never past kLabelCapacity.
    for (int i = 1; i <= set.LabelCount && i <= kLabelCapacity; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!labels.Visible[k])
            continue;
        // Anchored labels follow the map through their coordinates; the others keep a fixed pixel
        // position.
        const PixelPoint at = labels.Anchored[k] ? JtskToPixel(view, labels.AnchorX[k], labels.AnchorY[k])
                                                 : PixelPoint{labels.PixelX[k], labels.PixelY[k]};
        DrawUserLabel(painter, labels, i, QPoint(at.x, at.y));
    }
    set.LabelsDrawn = true;
}

} // namespace zx
