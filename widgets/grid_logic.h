#pragma once

// The nine-way cell alignment of the titled string grid and how it and word
// wrap constrain each other.

namespace zx {

enum TCellAlignment {
    caTopLeft, caTopCenter, caTopRight, caMiddleLeft, caCenter, caMiddleRight, caBottomLeft, caBottomCenter, caBottomRight
};

inline bool IsTopAlignment(TCellAlignment a) { return a == caTopLeft || a == caTopCenter || a == caTopRight; }

// The top alignment of the same column (left, centre or right).
TCellAlignment TopAlignmentOf(TCellAlignment a);

struct CellFormat {
    TCellAlignment alignment = caTopLeft;
    bool multiLine = false;
    bool operator==(const CellFormat&) const = default;
};

// Setting the default alignment: a change to a non-top alignment ends word wrap.
CellFormat WithAlignment(CellFormat format, TCellAlignment alignment);
// Switching word wrap on moves the alignment to the top of its column.
CellFormat WithMultiLine(CellFormat format, bool multiLine);
// What a cell is drawn with after the colour handler: wrap only when top-aligned.
CellFormat EffectiveCellFormat(CellFormat format);

} // namespace zx
