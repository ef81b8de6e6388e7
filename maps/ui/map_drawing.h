#pragma once

// The foreground primitives of the map pictures: scale bar, elevation
// marker, point names, search marker, hull, links and user labels.  Lines
// and shapes are drawn with antialiasing off, as the pictures were drawn on
// the desktop; text is antialiased so that small names keep their marks.

#include "core/line_geometry.h"
#include "maps/point_styles.h"
#include "maps/ui/glyph_text.h"
#include "maps/view_model.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>

#include <span>
#include <string>
#include <vector>

class QImage;
class QPainter;

namespace zx {

struct DataLayers;
struct LabelSet;
struct UserPointText;

// The bar in the lower left; the transformation map writes the label on
// white, the user map with the painter's brush.
void DrawScaleBar(QPainter& painter, int zoom, int pictureHeight, bool opaqueLabel);

// Circle of radius d with four ticks out to 2d, in the inverting pen mode:
// drawing it twice at one place leaves the picture as it was.
void DrawElevationMarker(QImage& picture, int x, int y, int d, Qt::PenStyle penStyle, bool filled, MapColour colour);

// The names of the user map's points in their style: beside the symbol of
// size s at the chosen position; nothing for a point outside the picture.
class UserMapNameWriter {
public:
    UserMapNameWriter(QPainter& painter, const UserPointText& style, int position, int offset);
    void Write(const ViewGeometry& view, PixelPoint p, const std::string& name, int symbolSize);

private:
    QPainter& painter_;
    GlyphText text_;
    QColor colour_, background_;
    bool transparent_;
    int position_, offset_;
};

// The names in the transformation map: below the point, bold size 6 black.
class TransMapNameWriter {
public:
    TransMapNameWriter(QPainter& painter, bool identView);
    void Write(const ViewGeometry& view, PixelPoint p, const std::string& name, int offset);

private:
    QPainter& painter_;
    GlyphText text_;
    bool identView_;
};

// The arrow with its tip on the found point, or the frame of a found extent.
void DrawSearchResult(QPainter& painter, const ViewGeometry& view, const SearchMark& mark, bool userMap);

// A polygon hatched in the hull colour with a black outline.
void DrawHull(QPainter& painter, std::span<const ScreenPoint> polygon, MapColour colour);

// A straight line of width 3 for each linked pair with one end inside.
void DrawLink(QPainter& painter, const ViewGeometry& view, PixelPoint a, PixelPoint b, MapColour colour);

// One line of the data layers' legend: the layer's legend text, else its
// file's name upper-cased; the symbol drawn and the one stored (the flag
// stands lower than the text).
struct LegendEntry {
    QString text;
    int symbol = 1;
    int storedSymbol = 1;
    TColor colour = 0;
};
// The shown layers' lines, the basic layer's only while it holds points;
// basicLayerLines: the basic layer's entry shows the line sample.
std::vector<LegendEntry> DataLayerLegendEntries(int mapType, const DataLayers& layers, bool basicLayerLines);

// The legend box of the data layers in the upper left or right corner.
void DrawDataLayerLegend(QPainter& painter, const ViewGeometry& view, const DataLayers& layers, bool basicLayerLines);

// The visible labels of a set; marks the set as drawn.
void DrawUserTexts(QPainter& painter, const ViewGeometry& view, LabelSet& set);

} // namespace zx
