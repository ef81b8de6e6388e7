/*
 * Draws one point symbol with QPainter. DrawIdentPointSymbol saves the painter, sets a
 * non-antialiased outline pen and a fill or white brush, and passes the shape code to DrawShape,
 * which draws ellipses, rectangles, polygons, chords or GdiLine segments around (x, y) with
 * half-size c. Cross shapes get a pen chosen per target by CrossPen. The line sample is drawn only
 * on the user map, which may also ring a known shape. Every return path restores the painter.
 */
#include "localparams/ui/ident_point_symbol.h"

#include "core/rounding.h"
#include "widgets/gdi_line.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <cmath>

namespace zx {
namespace {

// The outline box of a shape whose edges are (left, top)-(right, bottom) with
// the right column and bottom row left out: QPainter strokes one pixel beyond
// the width of a rectangle, so the box is one pixel narrower and lower.
QRect OutlineBox(int left, int top, int right, int bottom)
{
    // For x = 10 and c = 4, OutlineBox(6, 6, 14, 14) is QRect(6, 6, 7, 7); its stroke reaches
    // column 13, so the shape covers columns 6 to 13.
    return QRect(left, top, right - left - 1, bottom - top - 1);
}

bool IsCross(int shape)
{
    return shape == symbolDiagonalCross || shape == symbolUprightCross || shape == symbolBothCrosses;
}

// Crosses are drawn in the fill colour on the map pictures, where a thin
// outline-coloured cross would vanish against the background.
QPen CrossPen(const PointSymbol& symbol, SymbolTarget target, const QPen& outlinePen)
{
    // AnyCanvas keeps the outline pen and ComputedView always gets a two-pixel fill-coloured pen;
    // Sketch and UserMap fall through to a width chosen by the filled flag.
    switch (target) {
    case SymbolTarget::AnyCanvas:
        return outlinePen;
    case SymbolTarget::ComputedView:
        return QPen(ToQColor(symbol.fill), 2, symbol.penStyle);
    case SymbolTarget::Sketch:
    case SymbolTarget::UserMap:
        break;
    }
    if (symbol.filled)
        return QPen(ToQColor(symbol.fill), 2, symbol.penStyle);
    // A hollow cross is one pixel wide and solid, whatever penStyle says.
    return QPen(ToQColor(symbol.fill), 1, Qt::SolidLine);
}

void DrawDiagonalCross(QPainter& painter, int x, int y, int c)
{
    GdiLine(painter, x - c, y - c, x + c, y + c);
    GdiLine(painter, x - c, y + c, x + c, y - c);
}

void DrawUprightCross(QPainter& painter, int x, int y, int c)
{
    GdiLine(painter, x - c, y, x + c, y);
    GdiLine(painter, x, y + c, x, y - c);
}

// Half discs: chords of the symbol's circle, counter-clockwise from the given
// angle (degrees, 0 to the right) through half a turn.
void DrawHalfDisc(QPainter& painter, int x, int y, int c, int startDegrees)
{
    // QPainter takes angles in sixteenths of a degree, hence the factor 16; a start of 90 spans 90
    // to 270 degrees, which is the left half.
    painter.drawChord(OutlineBox(x - c, y - c, x + c, y + c), startDegrees * 16, 180 * 16);
}

// False for a code that names no shape.
bool DrawShape(QPainter& painter, int x, int y, int shape, int c)
{
    switch (shape) {
    case symbolCircle:
        painter.drawEllipse(OutlineBox(x - c, y - c, x + c, y + c));
        break;
    case symbolSquare:
        painter.drawRect(OutlineBox(x - c, y - c, x + c, y + c));
        break;
    case symbolTriangleUp:
        painter.drawPolygon(QPolygon({QPoint(x - c, y + c), QPoint(x, y - c), QPoint(x + c, y + c)}));
        break;
    case symbolTriangleDown:
        painter.drawPolygon(QPolygon({QPoint(x - c, y - c), QPoint(x, y + c), QPoint(x + c, y - c)}));
        break;
    case symbolDiamond:
        painter.drawPolygon(QPolygon({QPoint(x, y + c), QPoint(x - c, y), QPoint(x, y - c), QPoint(x + c, y)}));
        break;
    case symbolUpperHalfDisc:
        DrawHalfDisc(painter, x, y, c, 0);
        break;
    case symbolLeftHalfDisc:
        DrawHalfDisc(painter, x, y, c, 90);
        break;
    case symbolLowerHalfDisc:
        DrawHalfDisc(painter, x, y, c, 180);
        break;
    case symbolRightHalfDisc:
        DrawHalfDisc(painter, x, y, c, 270);
        break;
    case symbolDiagonalCross:
        DrawDiagonalCross(painter, x, y, c);
        break;
    case symbolUprightCross:
        DrawUprightCross(painter, x, y, c);
        break;
    case symbolBothCrosses:
        DrawDiagonalCross(painter, x, y, c);
        DrawUprightCross(painter, x, y, c);
        break;
    case symbolFlag: {
        // The base line is passed x + c + 1 because GdiLine leaves out its end point, so the drawn
        // line covers x - c to x + c.
        GdiLine(painter, x - c, y, x + c + 1, y);
        GdiLine(painter, x, y, x, y - 2 * c - 2);
        // Tip row of the pennant: for c = 4, y - 1.5c is y - 6, so the tip sits at y - 7, between
        // the pole top at y - 10 and the pennant's lower corner at y - 4.
        const int tipRow = static_cast<int>(RoundToInt(y - 1.5L * c)) - 1;
        painter.drawPolygon(QPolygon({QPoint(x, y - 2 * c - 2), QPoint(x + c + 3, tipRow), QPoint(x, y - c)}));
        break;
    }
    case symbolRectangularFlag:
        GdiLine(painter, x - c, y, x + c + 1, y);
        GdiLine(painter, x, y, x, y - 2 * c - 2);
        painter.drawRect(OutlineBox(x, y - 2 * c - 2, x + c + 3, y - c));
        break;
    case symbolCircleWithCrossHairs:
        painter.drawEllipse(OutlineBox(x - c, y - c, x + c, y + c));
        GdiLine(painter, x - c - 3, y, x + c + 3, y);
        GdiLine(painter, x, y + c + 2, x, y - c - 3);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace

void DrawIdentPointSymbol(QPainter& painter, int x, int y, const PointSymbol& symbol, SymbolTarget target)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QPen outlinePen(ToQColor(symbol.outline), 1, symbol.penStyle);
    painter.setPen(outlinePen);
    // A hollow symbol still gets a white brush, so its interior covers what lies underneath.
    painter.setBrush(QBrush(symbol.filled ? ToQColor(symbol.fill) : QColor(Qt::white)));
    const int c = symbol.halfSize;

    // The line sample, a three-segment zigzag from lower left to upper right, is drawn only on the
    // user map; every other target returns with nothing drawn.
    if (symbol.shape == symbolLineSample) {
        if (target == SymbolTarget::UserMap) {
            painter.setPen(QPen(ToQColor(symbol.outline), 2, symbol.penStyle));
            GdiPolyline(painter, {QPoint(x - c, y + c), QPoint(x - c, y - 1), QPoint(x + c, y), QPoint(x + c, y - c)});
        }
        painter.restore();
        return;
    }
    if (IsCross(symbol.shape))
        painter.setPen(CrossPen(symbol, target, outlinePen));
    // An unknown code draws nothing and leaves known false, which also suppresses the ring below.
    const bool known = DrawShape(painter, x, y, symbol.shape, c);

    // A hollow cross on the user map has nothing to ring.
    const bool hollowCross = IsCross(symbol.shape) && !symbol.filled;
    if (known && target == SymbolTarget::UserMap && symbol.ring && !hollowCross) {
        // No brush, so the ring does not paint over the shape just drawn.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ToQColor(symbol.outline), 1, symbol.penStyle));
        // The flag's ring is moved up seven pixels (top y - c - 13 instead of y - c - 6, bottom y
        // + c - 1 instead of y + c + 6) to enclose the pennant above the base line.
        if (symbol.shape == symbolFlag)
            painter.drawEllipse(OutlineBox(x - c - 6, y - c - 13, x + c + 6, y + c - 1));
        else
            painter.drawEllipse(OutlineBox(x - c - 6, y - c - 6, x + c + 6, y + c + 6));
    }
    painter.restore();
}

} // namespace zx
