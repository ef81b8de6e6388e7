/*
 * Computes check box geometry without a toolkit. It gives the line segments that draw each square
 * check mark, and the control size with the box and caption rectangles after text and box
 * auto-sizing.
 */
#include "widgets/graphic_controls_logic.h"

namespace zx {

std::vector<MarkLine> CheckMarkLines(TCheckStyle style, const IntRect& box)
{
    // The mark lives in the box shrunk by 4 pixels; the crosses and the
    // default tick take one pixel of it back.
    int l = box.left + 4, t = box.top + 4, r = box.right - 4, b = box.bottom - 4;
    // For a 13-pixel box at (0,0,13,13) the mark area is 4..9, and the crosses and the default
    // tick widen it to 3..10.
    if (style == csSquareX || style == csThinX || style == csDefault)
        --l, --t, ++r, ++b;
    switch (style) {
    case csSquareX:
        // The two diagonals plus one-pixel offset copies of each give the square X its thickness.
        return {{l, t, r, b}, {l, b - 1, r, t - 1}, {l + 1, t, r, b - 1}, {l, t + 1, r - 1, b}, {l, b - 2, r - 1, t - 1},
                {l + 1, b - 1, r, t}};
    // A stroke from the left side's middle down to the bottom, then one rising to the top right.
    case csSquareCheck: return {{l, (b + t) / 2, l, b}, {l, b, r, t}};
    case csThinX: return {{l, t, r, b}, {l, b - 1, r, t - 1}};
    case csDefault:
        return {{l, t + 2, l + 3, b - 2}, {l, t + 3, l + 3, b - 1}, {l, t + 4, l + 3, b},
                {l + 3, t + 3, r, t - 1}, {l + 3, t + 4, r, t},     {l + 3, t + 5, r, t + 1}};
    // The round style draws no line mark and gets an empty list.
    case csRound: break;
    }
    return {};
}

CheckBoxLayout LayoutCheckBox(int width, int height, bool captionEmpty, int captionWidth, int captionHeight,
                              bool autoSizeText, bool autoSizeBox, TCheckStyle style, TAlignment alignment)
{
    CheckBoxLayout layout;
    const int h = captionHeight, w = captionWidth;
    if (autoSizeText && !captionEmpty) {
        // A caption height of 13 and width of 40 give a 59x15 control.
        height = h + 2;
        width = h + w + 6;
    }
    const int boxSize = autoSizeBox ? height - 2 : 13;
    if (autoSizeText && captionEmpty)
        width = height = boxSize;
    layout.width = width;
    layout.height = height;
    // The caption sits beside the box with a 4-pixel gap: to its right when right-justified,
    // otherwise ending 4 pixels before it.
    layout.text = alignment == taRightJustify ? IntRect{boxSize + 4, 1, width, h + 1} : IntRect{0, 1, width - boxSize - 4, h + 1};
    int side = 13, top = (height - 13) / 2;
    // A round box uses boxSize at top 1 when auto-sized. Other auto-sized styles, except
    // csDefault, fill the full height from top 0. Without auto-sizing, the box stays 13 pixels,
    // centred vertically.
    if (style == csRound) {
        side = autoSizeBox ? boxSize : 13;
        top = autoSizeBox ? 1 : (height - 13) / 2;
    } else if (autoSizeBox && style != csDefault) {
        side = height;
        top = 0;
    }
    const int left = alignment == taRightJustify ? 0 : width - side;
    layout.box = {left, top, left + side, top + side};
    return layout;
}

} // namespace zx
