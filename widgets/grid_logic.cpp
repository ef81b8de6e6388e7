/*
 * Keeps a grid cell format's alignment and word wrap consistent, since wrapping is allowed only in
 * a top-row alignment. Switching wrap on snaps the alignment to the top of its column. Choosing
 * another non-top alignment drops wrap, and the effective format enforces the rule at drawing
 * time.
 */
#include "widgets/grid_logic.h"

namespace zx {

TCellAlignment TopAlignmentOf(TCellAlignment a)
{
    // Middle and bottom alignments map to the top of the same column.
    switch (a) {
    case caTopCenter:
    case caCenter:
    case caBottomCenter: return caTopCenter;
    case caTopRight:
    case caMiddleRight:
    case caBottomRight: return caTopRight;
    case caTopLeft:
    case caMiddleLeft:
    case caBottomLeft: break;
    }
    return caTopLeft;
}

CellFormat WithAlignment(CellFormat format, TCellAlignment alignment)
{
    // Only a real change clears wrap, so setting the same alignment again keeps multiLine.
    if (alignment != format.alignment && !IsTopAlignment(alignment))
        format.multiLine = false;
    format.alignment = alignment;
    return format;
}

CellFormat WithMultiLine(CellFormat format, bool multiLine)
{
    // Switching wrap off leaves the alignment where it is.
    if (multiLine)
        format.alignment = TopAlignmentOf(format.alignment);
    format.multiLine = multiLine;
    return format;
}

CellFormat EffectiveCellFormat(CellFormat format)
{
    if (!IsTopAlignment(format.alignment))
        format.multiLine = false;
    return format;
}

} // namespace zx
