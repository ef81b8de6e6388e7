/*
 * Draws one point symbol at a centre pixel with aliased lines of whole pixels. PaintSymbol saves
 * the painter and sets an outline pen and either a fill brush or a white one. For codes 10, 11 and
 * 15 it swaps in a cross pen in the fill colour on every target but AnyCanvas. It then draws the
 * shape chosen by the code, adds the ring when one is asked for on the user map, and restores the
 * painter. A code with no case draws no shape.
 */
#include "maps/ui/symbol_painter.h"

#include "core/rounding.h"
#include "widgets/gdi_line.h"

#include <QPainter>
#include <QPolygon>

namespace zx {

namespace {

// A filled, outlined shape in the box (left, top)–(right, bottom), right and
// bottom excluded as the windows drew them.
QRect ShapeBox(int left, int top, int right, int bottom)
{
    // Qt's aliased 1-pixel outline of QRect(x, y, w, h) covers w + 1 pixels, hence the minus one.
    // With x 10 and c 5 the outline spans pixels 5 to 14.
    return QRect(left, top, right - left - 1, bottom - top - 1);
}

// Half discs: the chord of the circle box starting at the angle (degrees,
// counter-clockwise from three o'clock) and running half way round.
void HalfDisc(QPainter& p, int x, int y, int c, int startDegrees)
{
    // QPainter angles are in sixteenths of a degree. A start of 0 gives the upper half, 90 the
    // left half, 180 the lower half and 270 the right half.
    p.drawChord(ShapeBox(x - c, y - c, x + c, y + c), startDegrees * 16, 180 * 16);
}

void Cross(QPainter& p, int x, int y, int c, bool diagonal)
{
    if (diagonal) {
        GdiLine(p, x - c, y - c, x + c, y + c);
        GdiLine(p, x - c, y + c, x + c, y - c);
    } else {
        GdiLine(p, x - c, y, x + c, y);
        GdiLine(p, x, y + c, x, y - c);
    }
}

// Ground line and pole of the flags; they rise 2c + 2 pixels above the point.
void FlagPole(QPainter& p, int x, int y, int c)
{
    GdiLine(p, x - c, y, x + c + 1, y);
    // With c 5 the pole top is 12 pixels above the point, and codes 12 and 14 hang their flags
    // from there.
    GdiLine(p, x, y, x, y - 2 * c - 2);
}

} // namespace

void PaintSymbol(QPainter& p, SymbolTarget target, int x, int y, const SymbolStyle& style, bool ring)
{
    const int c = style.halfSize;
    const int code = style.shape;
    p.save();
    // Antialiasing is off so that every shape lands on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPen pen(style.outline, 1, style.penStyle);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(style.filled ? style.fill : QColor(Qt::white));

    const bool cross = code == 10 || code == 11 || code == 15;
    if (cross && target != SymbolTarget::AnyCanvas) {
        // Crosses have no interior, so they take the fill colour for their lines. An unfilled
        // cross is drawn solid, and the dash style is used only when the cross is filled.
        const bool wide = target == SymbolTarget::ComputedView || style.filled;
        QPen crossPen(style.fill, wide ? 2 : 1, style.filled ? style.penStyle : Qt::SolidLine);
        crossPen.setCapStyle(Qt::FlatCap);
        p.setPen(crossPen);
    }

    switch (code) {
    case 1: p.drawEllipse(ShapeBox(x - c, y - c, x + c, y + c)); break;
    case 2: p.drawRect(ShapeBox(x - c, y - c, x + c, y + c)); break;
    case 3: p.drawPolygon(QPolygon({QPoint(x - c, y + c), QPoint(x, y - c), QPoint(x + c, y + c)})); break;
    case 4: p.drawPolygon(QPolygon({QPoint(x - c, y - c), QPoint(x, y + c), QPoint(x + c, y - c)})); break;
    case 5:
        p.drawPolygon(QPolygon({QPoint(x, y + c), QPoint(x - c, y), QPoint(x, y - c), QPoint(x + c, y)}));
        break;
    case 6: HalfDisc(p, x, y, c, 0); break;
    case 7: HalfDisc(p, x, y, c, 90); break;
    case 8: HalfDisc(p, x, y, c, 180); break;
    case 9: HalfDisc(p, x, y, c, 270); break;
    case 10: Cross(p, x, y, c, true); break;
    case 11: Cross(p, x, y, c, false); break;
    case 12: {
        FlagPole(p, x, y, c);
        // For c 4 and y 100 the tip is at y 93, between the pole top at 90 and the flag's foot at
        // y − c = 96.
        const int tipY = static_cast<int>(RoundToInt(y - 1.5L * c)) - 1;
        p.drawPolygon(QPolygon({QPoint(x, y - 2 * c - 2), QPoint(x + c + 3, tipY), QPoint(x, y - c)}));
        break;
    }
    case 13:
        p.drawEllipse(ShapeBox(x - c, y - c, x + c, y + c));
        // The cross hairs reach 3 pixels past the circle to each side and above, and 2 pixels
        // below.
        GdiLine(p, x - c - 3, y, x + c + 3, y);
        GdiLine(p, x, y + c + 2, x, y - c - 3);
        break;
    case 14:
        FlagPole(p, x, y, c);
        p.drawRect(ShapeBox(x, y - 2 * c - 2, x + c + 3, y - c));
        break;
    case 15:
        Cross(p, x, y, c, true);
        Cross(p, x, y, c, false);
        break;
    case 20:
        // The line sample is drawn only on the user map, with a 2-pixel pen in the outline colour;
        // on other targets code 20 draws nothing.
        if (target == SymbolTarget::UserMap) {
            QPen line(style.outline, 2, style.penStyle);
            line.setCapStyle(Qt::FlatCap);
            p.setPen(line);
            GdiPolyline(p, {QPoint(x - c, y + c), QPoint(x - c, y - 1), QPoint(x + c, y), QPoint(x + c, y - c)});
        }
        break;
    default: break;
    }

    // An unfilled cross on the user map ends with its lines: no ring.
    const bool ringable = !(cross && !style.filled);
    if (ring && target == SymbolTarget::UserMap && ringable) {
        p.setBrush(Qt::NoBrush);
        // The ring keeps the colour of the current pen, which for a filled cross is its fill
        // colour, but at width 1.
        QPen ringPen = p.pen();
        ringPen.setWidth(1);
        p.setPen(ringPen);
        // Code 12's ring is raised by 7 pixels so that it encloses the flag above the point. Every
        // other ring lies 6 pixels outside the symbol box.
        if (code == 12)
            p.drawEllipse(ShapeBox(x - c - 6, y - c - 13, x + c + 6, y + c - 1));
        else
            p.drawEllipse(ShapeBox(x - c - 6, y - c - 6, x + c + 6, y + c + 6));
    }
    p.restore();
}

} // namespace zx
