#pragma once

// The point symbols of the maps: one painter for every target picture.  The
// members differ only in how they draw the crosses, whether the line sample
// exists and whether a highlight ring is offered.

#include <QColor>

class QPainter;

namespace zx {

enum class SymbolTarget {
    AnyCanvas,     // the style dialog's symbol list: crosses in the outline colour, width 1
    UserMap,       // crosses in the fill colour, width 2 when filled; line sample; ring
    IdentView,     // crosses in the fill colour, width 2 when filled
    ComputedView,  // crosses in the fill colour, width 2
};

struct SymbolStyle {
    int shape = 1;  // 1..15, 20 the line sample
    int halfSize = 5;
    Qt::PenStyle penStyle = Qt::SolidLine;
    QColor outline = Qt::black;
    QColor fill = Qt::black;
    bool filled = true;  // false: a white interior
};

// Draws the symbol centred on (x, y); the ring only on the user map.
void PaintSymbol(QPainter& painter, SymbolTarget target, int x, int y, const SymbolStyle& style, bool ring = false);

// Onto any canvas, as the symbol list of the style dialog draws.
inline void DrawSymbolShape(QPainter& painter, int x, int y, const SymbolStyle& style)
{
    PaintSymbol(painter, SymbolTarget::AnyCanvas, x, y, style);
}

} // namespace zx
