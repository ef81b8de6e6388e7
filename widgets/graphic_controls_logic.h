#pragma once

// Geometry of the owner-drawn value box and check box, free of any toolkit.

#include "widgets/alignment.h"

#include <vector>

namespace zx {

enum TCheckStyle { csSquareX, csSquareCheck, csThinX, csRound, csDefault };

struct IntRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const IntRect&) const = default;
};

struct MarkLine {
    int x1, y1, x2, y2;
    bool operator==(const MarkLine&) const = default;
};

// Lines of the check mark of a square style inside the box rectangle (the
// box as drawn, corners included); pen width 2 for csSquareCheck, else 1.
std::vector<MarkLine> CheckMarkLines(TCheckStyle style, const IntRect& box);

struct CheckBoxLayout {
    int width = 0, height = 0; // control size after auto-sizing
    IntRect box;               // the square (or circle bounds) of the box
    IntRect text;              // where the caption is drawn
};

// Size and parts of a check box: captionWidth and captionHeight measured on
// the caption without accelerator marks (0 x font height when it is empty).
CheckBoxLayout LayoutCheckBox(int width, int height, bool captionEmpty, int captionWidth, int captionHeight,
                              bool autoSizeText, bool autoSizeBox, TCheckStyle style, TAlignment alignment);

} // namespace zx
