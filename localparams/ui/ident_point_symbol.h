#pragma once

// The one painter of point symbols: the identical points of the parameter
// window's sketch and every point symbol of the map windows.  The targets
// differ only in how crosses are stroked, whether the line sample exists and
// whether a highlight ring may be drawn; SymbolTarget says which rules apply.

#include "widgets/tcolor.h"

#include <Qt>

class QPainter;

namespace zx {

// Shape codes.
enum IdentSymbolShape {
    symbolCircle = 1,
    symbolSquare = 2,
    symbolTriangleUp = 3,
    symbolTriangleDown = 4,
    symbolDiamond = 5,
    symbolUpperHalfDisc = 6,
    symbolLeftHalfDisc = 7,
    symbolLowerHalfDisc = 8,
    symbolRightHalfDisc = 9,
    symbolDiagonalCross = 10,
    symbolUprightCross = 11,
    symbolFlag = 12,
    symbolCircleWithCrossHairs = 13,
    symbolRectangularFlag = 14,
    symbolBothCrosses = 15,
    symbolLineSample = 20,
};

enum class SymbolTarget {
    AnyCanvas,     // symbol lists of dialogs: crosses in the outline colour, width 1
    Sketch,        // the parameter window's sketch and the identical-point view of the map window
    UserMap,       // the user-point map: also the line sample and the highlight ring
    ComputedView,  // the computed-point view: crosses always two pixels wide
};

struct PointSymbol {
    int shape = symbolDiamond;
    int halfSize = 4;
    Qt::PenStyle penStyle = Qt::SolidLine;
    TColor outline = clBlack;
    TColor fill = clRed;
    bool filled = true;  // false: a white interior
    bool ring = false;   // the user map's highlight ring
};

// Draws the symbol centred on (x, y) in the painter's device pixels, without
// antialiasing, lines leaving out their end points.  Unknown codes draw
// nothing.  The painter's pen, brush and hints are left as they were.
void DrawIdentPointSymbol(QPainter& painter, int x, int y, const PointSymbol& symbol,
                          SymbolTarget target = SymbolTarget::Sketch);

} // namespace zx
